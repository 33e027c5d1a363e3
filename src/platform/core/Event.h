#pragma once

#include <string>

namespace platform {

// A synchronous event: a type string and the bubbling flag. Game events derive from it.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }

private:
    std::string type_;
    bool bubbles_;
};

}  // namespace platform

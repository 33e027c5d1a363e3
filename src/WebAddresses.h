#pragma once

#include <functional>
#include <string>

// The web pages the game opens in the browser, in one place: the manual (one for Russian, one for every
// other language) and the maker's site. A setting that is an address with a scheme ("https://...",
// "file:...") opens as it stands; a plain relative name is a page shipped in the data folder and opens
// as a file URL.
class WebAddresses {
public:
    WebAddresses() = delete;

    static inline std::string manualEnglish = "pages/manual_en.html";
    static inline std::string manualRussian = "pages/manual_ru.html";
    static inline std::string makerSite = "pages/credits.html";
    // Where plain names are found; empty is the data folder next to the executable.
    static inline std::string dataFolder;

    // The manual for a language id: the Russian one for 1, the English one for any other.
    static std::string manualAddress(int langId);
    static std::string makerAddress();
    // A setting as an address: as it stands when it has a scheme, else a file URL in the data folder.
    static std::string resolve(const std::string& setting);
    // "file://" and the absolute path, with every byte but the unreserved ones and "/" percent-encoded.
    static std::string fileUrl(const std::string& path);

    // Opens an address in a new browser window; false when the system refused. Tests install an
    // opener of their own to capture the address.
    static bool open(const std::string& address);
    static inline std::function<bool(const std::string&)> opener;
};

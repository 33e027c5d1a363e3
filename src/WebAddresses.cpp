/*
 * Turns page settings into addresses a browser can open. resolve passes on a setting that has a
 * scheme and sends the rest through the data folder and fileUrl; open then hands the address to
 * the installed opener or to the system.
 */
#include "WebAddresses.h"

#include "ConstLibrary.h"
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/System.h"

#include <cctype>
#include <filesystem>

namespace {

// RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":".
bool hasScheme(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ':') return true;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string WebAddresses::manualAddress(int langId) {
    return resolve(langId == ConstLibrary::LANG_RU ? manualRussian : manualEnglish);
}

std::string WebAddresses::makerAddress() {
    return resolve(makerSite);
}

std::string WebAddresses::resolve(const std::string& setting) {
    if (hasScheme(setting)) return setting;
    namespace fs = std::filesystem;
    const fs::path folder = dataFolder.empty() ? platform::AssetManager::defaultFolder() : dataFolder;
    std::error_code ec;
    // The error_code overload reports failure without throwing; the joined path is then used as it
    // is.
    fs::path full = fs::absolute(folder / setting, ec);
    if (ec) full = folder / setting;
    return fileUrl(full.lexically_normal().generic_string());
}

std::string WebAddresses::fileUrl(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    if (path.empty() || path[0] != '/') url += '/';
    for (const char ch : path) {
        // Unsigned, so that bytes above 127 give table indices from 0 to 15. A space, 0x20,
        // becomes "%20".
        const unsigned char c = static_cast<unsigned char>(ch);
        if (unreserved(c) || c == '/') {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

bool WebAddresses::open(const std::string& address) {
    if (opener) return opener(address);
    return platform::System::openUrl(address);
}

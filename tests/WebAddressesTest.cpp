/*
 * Checks how WebAddresses turns its static settings into addresses a browser can open. A page name
 * is joined to dataFolder and becomes a percent-encoded file URL, while an address that has a
 * scheme is left as it is. The settings are shared by the whole process, so the fixture saves and
 * restores them around each test.
 */
#include "WebAddresses.h"

#include "ConstLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the settings as the game ships them around each test.
class WebAddressesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown() reads these back by index, so the order here must match the order there.
        saved = {WebAddresses::manualEnglish, WebAddresses::manualRussian, WebAddresses::makerSite,
                 WebAddresses::dataFolder};
    }
    void TearDown() override {
        WebAddresses::manualEnglish = saved[0];
        WebAddresses::manualRussian = saved[1];
        WebAddresses::makerSite = saved[2];
        WebAddresses::dataFolder = saved[3];
        // One test installs an opener that refers to a local vector, so it must not stay in place
        // after that test.
        WebAddresses::opener = {};
    }
    // The file path of a file URL, percent-decoded.
    static std::string pathOf(const std::string& url) {
        EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
        std::string out;
        for (std::size_t i = 7; i < url.size(); ++i) {
            if (url[i] == '%' && i + 2 < url.size()) {
                out += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += url[i];
            }
        }
        return out;
    }
    std::vector<std::string> saved;
};

TEST_F(WebAddressesTest, TheManualFollowsTheLanguageAndTheShippedPagesExist) {
    WebAddresses::dataFolder = BAKED_DATA_DIR;
    struct Case {
        int lang;
        const char* page;
    };
    // Only Russian has a manual of its own; the other languages, and even the invalid -1, get the
    // English one.
    for (const Case c :
         {Case{ConstLibrary::LANG_EN, "manual_en.html"}, Case{ConstLibrary::LANG_RU, "manual_ru.html"},
          Case{ConstLibrary::LANG_UK, "manual_en.html"}, Case{ConstLibrary::LANG_FR, "manual_en.html"},
          Case{-1, "manual_en.html"}}) {
        SCOPED_TRACE(c.lang);
        const std::string path = pathOf(WebAddresses::manualAddress(c.lang));
        EXPECT_EQ(std::filesystem::path(path).filename(), c.page);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
    const std::string credits = pathOf(WebAddresses::makerAddress());
    EXPECT_EQ(std::filesystem::path(credits).filename(), "credits.html");
    EXPECT_TRUE(std::filesystem::is_regular_file(credits)) << credits;
}

TEST_F(WebAddressesTest, FileAddressesArePercentEncoded) {
    struct Case {
        const char* folder;
        const char* page;
        const char* url;
    };
    // A slash at the end of the folder is not doubled, and "." and ".." are resolved before
    // encoding. "#" and "?" must be encoded or a browser would take them for the start of a
    // fragment or query, and "%" itself becomes "%25". Other letters are encoded byte by byte in
    // UTF-8, so "и" gives "%D0%B8".
    const Case cases[] = {
        {"/opt/rux/data", "pages/manual_en.html", "file:///opt/rux/data/pages/manual_en.html"},
        {"/opt/rux/data/", "pages/credits.html", "file:///opt/rux/data/pages/credits.html"},
        {"/home/a b/My Games#1/data", "m%?&.html", "file:///home/a%20b/My%20Games%231/data/m%25%3F%26.html"},
        {"/игры/data", "x.html", "file:///%D0%B8%D0%B3%D1%80%D1%8B/data/x.html"},
        {"/opt/rux/bin/../data", "./pages/a~b_c-d.html", "file:///opt/rux/data/pages/a~b_c-d.html"},
    };
    for (const Case& c : cases) {
        WebAddresses::dataFolder = c.folder;
        EXPECT_EQ(WebAddresses::resolve(c.page), c.url);
    }
    // A relative folder becomes absolute: a browser cannot resolve it against the game's folder.
    WebAddresses::dataFolder = "data";
    const std::string url = WebAddresses::resolve("a.html");
    // Three slashes mean that the path itself begins at the root.
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_EQ(pathOf(url), (std::filesystem::current_path() / "data" / "a.html").lexically_normal().string());
}

TEST_F(WebAddressesTest, AddressesWithASchemeOpenAsTheyStandAndReachTheOpener) {
    WebAddresses::dataFolder = "/opt/rux/data";
    WebAddresses::manualRussian = "https://example.org/ru/manual?x=1";
    WebAddresses::manualEnglish = "file:///srv/manual.html";
    WebAddresses::makerSite = "mailto:rux@example.org";
    EXPECT_EQ(WebAddresses::manualAddress(ConstLibrary::LANG_RU), "https://example.org/ru/manual?x=1");
    EXPECT_EQ(WebAddresses::manualAddress(ConstLibrary::LANG_EN), "file:///srv/manual.html");
    EXPECT_EQ(WebAddresses::makerAddress(), "mailto:rux@example.org");
    // A name with a colon after a path character is a file name, not a scheme.
    EXPECT_EQ(WebAddresses::resolve("pages/a:b.html"), "file:///opt/rux/data/pages/a%3Ab.html");

    std::vector<std::string> opened;
    WebAddresses::opener = [&](const std::string& a) {
        opened.push_back(a);
        return false;
    };
    EXPECT_FALSE(WebAddresses::open("https://example.org/"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

}  // namespace

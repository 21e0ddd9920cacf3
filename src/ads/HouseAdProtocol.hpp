#pragma once

#include "platform/device/Device.hpp"
#include "platform/render/PictureLimit.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The house-advertisement server's protocol: the query, the delimited answer naming the application
/// to advertise, and the address of its picture. Everything from the server is checked here before
/// the game uses it.
class HouseAdProtocol {
public:
    HouseAdProtocol() = delete;

    /// Longest answer accepted, in bytes.
    static constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024;
    /// Largest picture accepted, in bytes, and its size: no more than the panel can show.
    static constexpr std::size_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;
    static constexpr PictureLimit PICTURE_LIMIT{2048, 2048 * 2048};
    /// Longest store identifier accepted.
    static constexpr std::size_t MAX_STORE_ID_LENGTH = 255;

    /// What an answer carries: field 0 and field 1 (as text and as numbers).
    struct Answer {
        std::string storeAppID;
        std::vector<std::string> frames;
        std::vector<int> adsShowed;
    };

    /// The query: `apiUrl` followed by "os=android&calling_app=" and the caller.
    static std::string request(const std::string& apiUrl, const std::string& caller);
    /// Reads an answer; on a fault returns nothing and sets `error` to what is wrong.
    static std::optional<Answer> parse(std::string_view text, std::string& error);
    /// True for a store identifier of letters, digits, "_" and "." only.
    static bool isPlainStoreId(std::string_view id);
    /// The picture of `storeAppID` beside the query page: "Android_PNG/Landscape/<id>.png" when the
    /// screen is landscape-left, ".../Portrait/<id>.png" in portrait; "" in any other orientation.
    static std::string pictureAddress(const std::string& apiUrl, const std::string& storeAppID,
                                      ScreenOrientation orientation);
    /// "" when `bytes` may be shown as the picture, else what is wrong with them.
    static std::string checkPicture(const std::vector<std::uint8_t>& bytes);
    /// `text` quoted for a log line, shortened, with unprintable characters replaced.
    static std::string forLog(std::string_view text);
};

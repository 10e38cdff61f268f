#include "app/activity_rows.h"

#include "net/text_between.h"
#include "net/text_primitives.h"

#include <cstddef>

namespace lumbra {
namespace {

constexpr std::string_view kTitleTag = "<hdbtbby>";
constexpr std::string_view kTimeTag = "<hdsjbby>";
constexpr std::string_view kAddressTag = "<hddzbby>";
constexpr size_t kTagLength = 9;
constexpr size_t kNone = std::string_view::npos;

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A tag's "<" is below every trailing byte of a two-byte character and its other bytes follow
// single-byte characters, so a byte-wise match is always a match of whole characters.
bool TagAt(std::string_view line, size_t at, std::string_view tag) {
    for (size_t j = 0; j < kTagLength; ++j) {
        if (Folded(line[at + j]) != tag[j]) return false;
    }
    return true;
}

// Where each tag first and last begins on one line, kNone when it is absent.
struct TagPlaces {
    size_t firstTitle = kNone, lastTitle = kNone;
    size_t firstTime = kNone, lastTime = kNone;
    size_t lastAddress = kNone;
};

TagPlaces FindTags(std::string_view line) {
    TagPlaces places;
    for (size_t at = line.find('<'); at != kNone && at + kTagLength <= line.size(); at = line.find('<', at + 1)) {
        if (TagAt(line, at, kTitleTag)) {
            if (places.firstTitle == kNone) places.firstTitle = at;
            places.lastTitle = at;
        } else if (TagAt(line, at, kTimeTag)) {
            if (places.firstTime == kNone) places.firstTime = at;
            places.lastTime = at;
        } else if (TagAt(line, at, kAddressTag)) {
            places.lastAddress = at;
        }
    }
    return places;
}

// "<from>.*<to>": from the first opening tag to the last closing tag that ends after it.
std::string Cell(std::string_view line, size_t firstFrom, size_t lastTo, std::string_view fromTag,
                 std::string_view toTag) {
    if (firstFrom == kNone || lastTo == kNone || lastTo < firstFrom + kTagLength) return {};
    std::string from(fromTag), to(toTag);
    return TextBetween(line.substr(firstFrom, lastTo + kTagLength - firstFrom), from, to);
}

}  // namespace

std::vector<ActivityRecord> CutActivityRows(std::string_view text) {
    std::vector<ActivityRecord> rows;
    for (size_t start = 0; start < text.size();) {
        const size_t feed = text.find('\n', start);
        const std::string_view line = text.substr(start, feed == kNone ? kNone : feed - start);
        start = feed == kNone ? text.size() : feed + 1;
        const TagPlaces tags = FindTags(line);
        if (tags.lastTitle == kNone) continue;
        rows.push_back({text::ReplaceAll(line.substr(0, tags.lastTitle + kTagLength), kTitleTag, ""),
                        Cell(line, tags.firstTitle, tags.lastTime, kTitleTag, kTimeTag),
                        Cell(line, tags.firstTime, tags.lastAddress, kTimeTag, kAddressTag)});
    }
    return rows;
}

}  // namespace lumbra

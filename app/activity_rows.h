#pragma once
// The activity-list text: one activity per line,
//   title<hdbtbby>time<hdsjbby>address<hddzbby>
// Pure logic: no platform header, so it also builds natively for sanitizers and fuzzing.
#include <string>
#include <string_view>
#include <vector>

namespace lumbra {

struct ActivityRecord {
    std::string title;
    std::string time;
    std::string address;
    bool operator==(const ActivityRecord&) const = default;
};

// One record per line that holds a title tag, in text order, as the patterns ".*<hdbtbby>",
// "<hdbtbby>.*<hdsjbby>" and "<hdsjbby>.*<hddzbby>" cut them ("." stops at a line feed, "*" is
// greedy, tags are found ignoring letter case). Each record takes the time and the address found
// on its own line, so a line missing a tag leaves its cells empty instead of handing later rows
// another activity's page. Only the lower-case title tag is removed from a title. One pass over
// the text: a 4 MiB download is cut in milliseconds.
std::vector<ActivityRecord> CutActivityRows(std::string_view text);

}  // namespace lumbra

/*
 * Cuts the downloaded activity text into records and passes each record's title, time and address
 * through GbkToWide, giving one list row per record in text order.
 */
#include "app/activity_list_rows.h"

#include "app/activity_rows.h"
#include "net/code_page_936.h"

namespace lumbra {

ActivityListRows ActivityListRowsOf(std::string_view text) {
    const std::vector<ActivityRecord> records = CutActivityRows(text);
    ActivityListRows rows;
    rows.reserve(records.size());
    for (const ActivityRecord& record : records) {
        rows.push_back({GbkToWide(record.title), GbkToWide(record.time), GbkToWide(record.address)});
    }
    return rows;
}

}  // namespace lumbra

/*
 * Fetches an address up to kFetchAttempts times, stopping at the first non-empty text or once
 * requests are aborted; an empty return means no text arrived.
 */
#include "app/fetch_with_retries.h"

#include "app/start_marks.h"

#include "net/pending_requests.h"
#include "net/web_page_access.h"

namespace lumbra {

std::string FetchWithRetries(const std::string& address) {
    std::string text;
    for (int attempt = 0; attempt < kFetchAttempts && text.empty() && !RequestsAborted(); ++attempt) {
        text = FetchPageText(address);
    }
    MarkStartMoment(("fetched " + address).c_str());
    return text;
}

}  // namespace lumbra

/*
 * Parses text as strict RFC 4180 CSV into records of fields, and gives nothing at the first
 * departure from the format.
 */
#include "CsvRecords.h"

namespace zeltir::testing {

std::optional<std::vector<std::vector<std::string>>> csvRecords(std::string_view text)
{
    std::vector<std::vector<std::string>> records;
    // Each pass reads one record, so empty text gives zero records. Every record must end in CR
    // LF, which means "a,b" with no ending returns nothing.
    while (!text.empty()) {
        auto& record = records.emplace_back();
        for (;;) {
            std::string& field = record.emplace_back();
            if (text.starts_with('"')) {
                // A quoted field runs to its lone closing quote, and a doubled quote adds one
                // quote to the field. For example, "b""c" gives b"c. Reaching the end of the text
                // inside the quotes fails.
                for (std::size_t at = 1;; ++at) {
                    if (at == text.size()) {
                        return std::nullopt;
                    }
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        text.remove_prefix(at + 1);
                        break;
                    }
                    field += text[at];
                }
            } else {
                // An unquoted field stops at a comma, CR, LF or quote. A quote met here falls
                // through to the CR LF test and fails.
                const std::size_t end = text.find_first_of(",\r\n\"");
                field = text.substr(0, end);
                text.remove_prefix(end == std::string_view::npos ? text.size() : end);
            }
            if (text.starts_with(',')) {
                text.remove_prefix(1);
                continue;
            }
            // A lone CR or LF, any byte after a closing quote, or the end of the text all fail
            // here.
            if (!text.starts_with("\r\n")) {
                return std::nullopt;
            }
            text.remove_prefix(2);
            break;
        }
    }
    return records;
}

} // namespace zeltir::testing

/*
 * Turns the museum's characters into one comma-separated text in the preferences and back. The
 * text holds no names or numbers of records: position alone tells which character and which field
 * a value belongs to, so ToSaveString and readRecord must keep the same order. A record that
 * cannot be read is replaced by its first-run values, and loading goes on with the next.
 */
#include "social/museum/LurraInfo.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"

namespace {

std::string flag(bool value) {
    return value ? "1" : "0";
}

/// Reads one record from its ten fields; nothing when a number is not one.
std::optional<LurraInfo> readRecord(const List<std::string>& fields, int first, int index) {
    LurraInfo record;
    record.index = index;
    // Any text but "1" reads as false, so a damaged flag does not make the record unreadable as a
    // damaged number does.
    record.Locked = fields[first] == "1";
    record.is_Gift = fields[first + 1] == "1";
    record.Mission_info = fields[first + 4];
    // Pairs with places below, entry by entry; place 4 is left out there because it is the
    // mission's text. For character 3, first is 20, so Mission_count comes from field 23.
    int* numbers[] = {&record.Mission_max, &record.Mission_count, &record.Mission_type, &record.Mission,
                      &record.Prop1,       &record.Prop2,         &record.Prop3};
    const int places[] = {2, 3, 5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const std::optional<int> value = tryParseInt(fields[first + places[i]]);
        if (!value) return std::nullopt;
        *numbers[i] = *value;
    }
    return record;
}

}  // namespace

std::string LurraInfo::ToSaveString() const {
    const std::string info = replace(Mission_info, ",", "，");
    return fmt::format("{},{},{},{},{},{},{},{},{},{},", flag(Locked), flag(is_Gift), Mission_max, Mission_count, info,
                       Mission_type, Mission, Prop1, Prop2, Prop3);
}

LurraInfo LurraInfoUtils::firstRun(int index) {
    return {.index = index, .Locked = index > unlockedAtFirst, .Mission_info = "null"};
}

void LurraInfoUtils::LurraSave(const LurraList& Lurras) {
    // The refusal comes before the text is built, so the preference keeps what was last saved.
    if (Lurras.size() != characterCount)
        return logs::warn("the museum's {} characters are not saved: there must be {}", Lurras.size(), characterCount);
    LurraSaveOnline(Lurras);
    prefs::setString(CHARACTER_DATA, data);
}

void LurraInfoUtils::LurraSaveOnline(const LurraList& Lurras) {
    data.clear();
    for (const auto& record : Lurras) data += record->ToSaveString();
}

LurraList LurraInfoUtils::LurraLoad() {
    dataSplit = split(prefs::getString(CHARACTER_DATA, ""), ',');
    LurraList records;
    List<int> unread;
    for (int i = 1; i <= characterCount; ++i) {
        const int first = (i - 1) * fieldCount;
        std::optional<LurraInfo> record;
        // A short text still gives its whole records: with 95 fields, character 9 ends at field 89
        // and is read, while character 10 would need 100 and starts afresh. A surplus field after
        // the last comma does no harm.
        if (first + fieldCount <= dataSplit.size()) record = readRecord(dataSplit, first, i);
        if (!record) unread.add(i);
        records.add(std::make_shared<LurraInfo>(record.value_or(firstRun(i))));
    }
    // An absent text is a first run's, which the launch writes; only a damaged one is worth a word.
    if (!unread.empty() && !prefs::getString(CHARACTER_DATA, "").empty())
        logs::warn("the preference {} could not be read for the museum's characters {}; they start afresh",
                   CHARACTER_DATA, join(unread, ", "));
    return records;
}

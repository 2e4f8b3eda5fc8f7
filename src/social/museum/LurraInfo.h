#pragma once

#include <memory>
#include <string>

#include "engine/base/List.h"

/// Lurra: one character of the museum, with its daily mission. The twelve are saved together as one text.
struct LurraInfo {
    /// 1 to 12: the record's place in the list; not saved.
    int index = 0;
    bool Locked = false;
    /// Gift: it carries a gift to be collected.
    bool is_Gift = false;
    int Mission_max = 0;
    int Mission_count = 0;
    /// The mission's text from the server; "null" for a character that never had one.
    std::string Mission_info;
    int Mission_type = 0;
    int Mission = 0;
    /// Reward props of the mission (`MissionCtrl::Prop`); 0 for none.
    int Prop1 = 0, Prop2 = 0, Prop3 = 0;

    /// The ten fields, each followed by ",". A "," in the text is saved as "，", which cannot shift the fields.
    std::string ToSaveString() const;
};

using LurraList = List<std::shared_ptr<LurraInfo>>;

/// Loads and saves the characters under the preference "CHARACTERDATA": ten fields a record, twelve records.
class LurraInfoUtils {
public:
    static constexpr const char* CHARACTER_DATA = "CHARACTERDATA";
    static constexpr int characterCount = 12, fieldCount = 10;
    /// Characters 1 to 5 are there from the first run.
    static constexpr int unlockedAtFirst = 5;

    /// The text being built.
    std::string data;
    /// The fields of the text last loaded.
    List<std::string> dataSplit;

    /// Refuses, with a warning, a list that is not the twelve characters: the next load could not read it.
    void LurraSave(const LurraList& Lurras);
    /// Always twelve records. Those that cannot be read take their first-run values, with a warning.
    LurraList LurraLoad();
    /// Builds the text only: the characters are not part of the server's copy of the player.
    void LurraSaveOnline(const LurraList& Lurras);

    /// The first-run record of character `index`.
    static LurraInfo firstRun(int index);
};

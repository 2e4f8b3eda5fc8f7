/*
 * Turns the player's record into separate preference entries and back. Tables tie plain numbers,
 * flags, texts and id lists to a key and a default, and `Load` and `playerSave` both loop over
 * them; fields with a format of their own go through a reader and a writer instead. An absent or
 * damaged value falls back to its default, and a damaged list item is dropped, so loading carries
 * on. Loading writes nothing back: defaults and dropped items reach the storage with the next
 * save.
 */
#include "core/player/PlayerUtils.h"

#include "core/player/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Profile.h"

namespace {

using Key = SaveKeys::Key;

/// A field that is stored under one key, and a newcomer's value for it.
template <class Value, class Stored>
struct Field {
    Key key;
    // A pointer to the member lets one loop serve a whole table.
    Value Player::* member;
    // Its type may differ from the field's: flags are stored as numbers, id lists as text.
    Stored initial;
};

// A row here is enough for a number to be both loaded and saved. The default also stands in for a
// value stored under another type.
constexpr Field<int, int> numberFields[] = {
    {SaveKeys::PLAYERID_DATA, &Player::id, -1},
    {SaveKeys::GOLD_DATA, &Player::soap, 0},
    {SaveKeys::ENERGY_DATA, &Player::energy, 25},
    {SaveKeys::ENERGYLIMIT_DATA, &Player::energy_limit, 25},
    {SaveKeys::ALLSTAR_DATA, &Player::AllStar, 0},
    {SaveKeys::SURPLUSSTAR_DATA, &Player::star, 0},
    {SaveKeys::MAGICCOUNT_DATA, &Player::Magic, 0},
    {SaveKeys::SIXCOUNT_DATA, &Player::Six, 0},
    {SaveKeys::ADDSTEPCOUNT_DATA, &Player::AddStep, 0},
    {SaveKeys::LIGHTANDBOOMCOUNT_DATA, &Player::LihgtBoom, 0},
    {SaveKeys::SINGLEBOOMCOUNT_DATA, &Player::SingleBoom, 0},
    {SaveKeys::LIGHTBOOMCOUNT_DATA, &Player::CRBoom, 0},
    {SaveKeys::DECENTRALIZEDBOOMCOUNT_DATA, &Player::SplitBoom, 0},
    {SaveKeys::SHUFFLECOUNT_DATA, &Player::Shuffle, 0},
    {SaveKeys::REGION_DATA, &Player::Region, 1},
    {SaveKeys::REGIONTASKCOUNT_DATA, &Player::RegionTaskCount, 0},
    {SaveKeys::UNLOCKLEVEL_DATA, &Player::Unlocklevel, 1},
    {SaveKeys::COMPLETETASKID_DATA, &Player::CompleteTaskId, Player::noTask},
    {SaveKeys::ACHIEVEMENTCOUNT_DATA, &Player::Achievement, 0},
};

// Both start at 1, as a newcomer has no closing dialogue or announcement outstanding.
constexpr Field<bool, int> flagFields[] = {
    {SaveKeys::IS_COMPLETEENDDB_DATA, &Player::is_comp_EndDB, 1},
    {SaveKeys::IS_COMPLETENEWDB_DATA, &Player::is_comp_NewDB, 1},
};

constexpr Field<std::string, const char*> textFields[] = {
    {SaveKeys::SCENESROOM, &Player::ScenesRoom, ""},
    {SaveKeys::PLAYERCOUNT_DATA, &Player::username, ""},
    {SaveKeys::PLAYERPASSWORD_DATA, &Player::passwork, ""},
    {SaveKeys::ZHUXIANJIANGLI_DATA, &Player::ZhuXianJiangLi_Info, ""},
};

// The defaults are in the stored form and pass through `readIds` like saved text: "1" puts a
// newcomer's first task in progress.
constexpr Field<List<int>, const char*> idListFields[] = {
    {SaveKeys::TASKIN_DATA, &Player::Mission, "1"},
    {SaveKeys::TASKDONE_DATA, &Player::CurMission, ""},
    {SaveKeys::NEWTASK_DATA, &Player::NewTaskList, ""},
    {SaveKeys::FURNITUREGETID_DATA, &Player::FurnitureGet, "148_149_150_151_152_153_154"},
    {SaveKeys::ROOMSKINGETID_DATA, &Player::RoomSkinGet, "1_2_3_4_5_6_7_8"},
    {SaveKeys::MENGXINFULI_DATA, &Player::MengXinFuLi, ""},
};

void warnDamaged(Key key, std::string_view value) {
    logs::warn("the saved {} is damaged: \"{}\" is ignored", key, value);
}

/// A value of another type than `expected` counts as damaged.
bool isStored(Key key, prefs::Type expected) {
    if (prefs::typeOf(key) == expected) return true;
    // An absent key has no text, so it returns false without a warning.
    if (const auto value = prefs::asText(key)) warnDamaged(key, *value);
    return false;
}

std::optional<int> storedInt(Key key) {
    return isStored(key, prefs::Type::Int) ? std::optional(prefs::getInt(key)) : std::nullopt;
}

std::optional<std::string> storedText(Key key) {
    return isStored(key, prefs::Type::String) ? std::optional(prefs::getString(key)) : std::nullopt;
}

/// The stored text as `parse` reads it. Absent when there is none, or when `parse` finds it damaged.
template <class Value>
std::optional<Value> stored(Key key, std::optional<Value> (*parse)(std::string_view)) {
    const std::optional<std::string> text = storedText(key);
    if (!text) return std::nullopt;
    std::optional<Value> value = parse(*text);
    // Absence and damage both end in the caller's default, but damage is logged.
    if (!value) warnDamaged(key, *text);
    return value;
}

/// The items that `parse` can read. A list that starts with an empty piece is empty.
template <class Item>
List<Item> readItems(Key key, std::string_view text, char separator, std::optional<Item> (*parse)(std::string_view)) {
    List<Item> items;
    if (text.empty() || text.starts_with(separator)) return items;
    for (const std::string& piece : split(text, separator)) {
        // A bad piece costs only itself: "3_x_5" reads as 3 and 5, with a warning for x.
        if (std::optional<Item> item = parse(piece))
            items.add(*item);
        else
            warnDamaged(key, piece);
    }
    return items;
}

template <class Item>
std::string writeItems(const List<Item>& items, std::string_view separator, std::string (*write)(const Item&)) {
    List<std::string> pieces;
    for (const Item& item : items) pieces.add(write(item));
    return join(pieces, separator);
}

// Text without "_" is tested whole, since `substr` takes npos as "to the end". "0" and "0_5" both
// read as empty, "5_0" as 5 and 0.
List<int> readIds(Key key, std::string_view text) {
    // A leading 0 marks an empty list.
    if (tryParseInt(text.substr(0, text.find('_'))) == 0) return {};
    return readItems(key, text, '_', tryParseInt);
}

// Receipts are opaque, so one may hold the separator "/".
std::string writeReceipt(const std::string& receipt) {
    // The percent sign goes first; in the other order the one in a fresh "%2F" would be escaped
    // again. "a/b%" becomes "a%2Fb%25".
    return replace(replace(receipt, "%", "%25"), "/", "%2F");
}

std::optional<std::string> readReceipt(std::string_view entry) {
    // Undoes the two steps in reverse. A receipt that itself held "%2F" is stored as "%252F";
    // decoding "%25" first would end in "/".
    return replace(replace(entry, "%2F", "/"), "%25", "%");
}

std::string writeGrant(const TimeLimitedProps& grant) {
    // The list is split at "," and each grant at "_", so the text of the date must hold neither.
    return fmt::format("{}_{}", grant.PropType, grant.EndTime.toText());
}

std::optional<TimeLimitedProps> readGrant(std::string_view entry) {
    const List<std::string> parts = split(entry, '_');
    if (parts.size() < 2) return std::nullopt;
    const std::optional<int> kind = tryParseInt(parts[0]);
    const std::optional<DateTime> end = DateTime::tryParse(parts[1]);
    // An unreadable kind or date gives up this grant alone; `readItems` logs the entry and goes
    // on.
    if (!kind || !end) return std::nullopt;
    return TimeLimitedProps{*kind, *end};
}

std::string writeDailyTasks(const DailyTasksObj& tasks) {
    // A comma joins each counter to its flag and "_" joins the five pairs, in the order in which
    // `DailyTasksObj` declares them.
    return fmt::format("{},{}_{},{}_{},{}_{},{}_{},{}", tasks.is_login, tasks.is_login_get, tasks.PassLevel,
                       tasks.PassLevel_get, tasks.CostHeart, tasks.CostHeart_get, tasks.GiveHeart, tasks.GiveHeart_get,
                       tasks.UseProp, tasks.UseProp_get);
}

std::optional<DailyTasksObj> readDailyTasks(std::string_view text) {
    List<int> n;
    // With both separators turned into commas the ten numbers stand in a row: in
    // "1,0_3,1_5,0_0,0_2,0" `PassLevel` is 3 and its reward is claimed.
    for (const std::string& piece : split(replace(text, "_", ","), ',')) {
        const std::optional<int> number = tryParseInt(piece);
        // One unreadable number discards the whole record, because skipping it would shift the
        // later ones into the wrong fields.
        if (!number) return std::nullopt;
        n.add(*number);
    }
    if (n.size() < 10) return std::nullopt;
    // Filled by position, so the order of the struct's members is part of the save format.
    return DailyTasksObj{n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]};
}

std::optional<DailySign> readDailySign(std::string_view text) {
    const List<std::string> days = split(text, ',');
    // Days past the seventh are ignored; with fewer, `fromDays` would throw.
    return days.size() >= 7 ? std::optional(DailySign::fromDays(days)) : std::nullopt;
}

/// A newcomer gets a random avatar and name, which the first save makes permanent.
void loadIdentity(Player& player) {
    const std::optional<int> head = storedInt(SaveKeys::HEAD_DATA);
    player.Head = head ? *head : rng::range(0, Player::headCount);
    const std::optional<std::string> name = storedText(SaveKeys::PLAYERNAME_DATA);
    player.PlayerName = name ? *name : "Player" + toText(rng::range(1000, 9999));
}

void loadTimes(Player& player) {
    const DateTime now = wallclock::now();
    player.InfiniteHeartTime = stored(SaveKeys::IFINITEHEARTTIME_DATA, DateTime::tryParse).value_or(DateTime());
    // Parsed and written out again, so the field holds a readable date whatever was saved. Without
    // one, the refill counts from the moment of loading.
    player.energy_recovery = stored(SaveKeys::ENERGYRECOVERYTIME_DATA, DateTime::tryParse).value_or(now).toText();

    const Key grants = SaveKeys::TIMELIMITEDPROPS_DATA;
    player.MyTimeLimitedProps = readItems(grants, storedText(grants).value_or(""), ',', readGrant);
    // Has to come before the grouping, which records positions in this list. A grant that ends
    // exactly now is dropped too.
    player.MyTimeLimitedProps.removeIf([&](const TimeLimitedProps& grant) { return grant.EndTime <= now; });
    PlayerUtils::TimeLimitedPropsListFilter(player);
}

}  // namespace

Player PlayerUtils::Load() {
    Player player;
    for (const auto& [key, member, initial] : numberFields) player.*member = storedInt(key).value_or(initial);
    // Exactly 1 means true; another stored number means false.
    for (const auto& [key, member, initial] : flagFields) player.*member = storedInt(key).value_or(initial) == 1;
    for (const auto& [key, member, initial] : textFields) player.*member = storedText(key).value_or(initial);
    // A saved empty text stays an empty list. The default steps in when no text is stored, so a
    // player without open tasks does not get task 1 back.
    for (const auto& [key, member, initial] : idListFields)
        player.*member = readIds(key, storedText(key).value_or(initial));
    loadIdentity(player);
    loadTimes(player);

    player.DailyTasks = stored(SaveKeys::DAILY_TASKS_DATA, readDailyTasks).value_or(DailyTasksObj{.is_login = 1});
    player.DailySign = stored(SaveKeys::DAILY_SIGN_DATA, readDailySign)
                           .value_or(DailySign::fromDays(List<std::string>::filled(7, "0")));
    const Key receipts = SaveKeys::IOSRECEIPT_DATA;
    player.IosReceipt = readItems(receipts, storedText(receipts).value_or(""), '/', readReceipt);
    return player;
}

// Writes the whole record, whichever field changed. A field saved here outside the tables needs
// its reader in `Load`, under the same key. `timeLimitedPropsList` is left out because loading
// rebuilds it.
void PlayerUtils::playerSave(const Player& player) {
    for (const auto& field : numberFields) prefs::setInt(field.key, player.*field.member);
    for (const auto& field : flagFields) prefs::setInt(field.key, player.*field.member ? 1 : 0);
    for (const auto& field : textFields) prefs::setString(field.key, player.*field.member);
    for (const auto& field : idListFields) prefs::setString(field.key, join(player.*field.member, "_"));

    prefs::setInt(SaveKeys::HEAD_DATA, player.Head);
    prefs::setString(SaveKeys::PLAYERNAME_DATA, player.PlayerName);
    prefs::setString(SaveKeys::IFINITEHEARTTIME_DATA, player.InfiniteHeartTime.toText());
    prefs::setString(SaveKeys::ENERGYRECOVERYTIME_DATA, player.energy_recovery);
    prefs::setString(SaveKeys::TIMELIMITEDPROPS_DATA, writeItems(player.MyTimeLimitedProps, ",", writeGrant));
    prefs::setString(SaveKeys::DAILY_TASKS_DATA, writeDailyTasks(player.DailyTasks));
    prefs::setString(SaveKeys::DAILY_SIGN_DATA, player.GetDailySigninfo());
    prefs::setString(SaveKeys::IOSRECEIPT_DATA, writeItems(player.IosReceipt, "/", writeReceipt));
}

void PlayerUtils::playerSaveOnline(const Player& player) {
    Protocal::UploadPlayerData(player);
}

// Rebuilds the groups from nothing, so it can be called again after each change to the list.
// Entries hold positions in `MyTimeLimitedProps`: once a grant there is removed or moved, the old
// groups may point at the wrong one until the next call.
void PlayerUtils::TimeLimitedPropsListFilter(Player& player) {
    TimeLimitedPropsList grouping;
    for (int index = 0; index < player.MyTimeLimitedProps.size(); ++index) {
        const TimeLimitedProps& unit = player.MyTimeLimitedProps[index];
        // A `PropType` that matches no kind joins no group, yet its grant stays in the list and is
        // saved.
        for (BoosterKind kind : allBoosterKinds)
            if (static_cast<int>(kind) == unit.PropType) grouping.of(kind).add({index, unit.EndTime});
    }
    grouping.SortAllList();
    player.timeLimitedPropsList = std::move(grouping);
}

#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "net/HttpAPI.h"
#include "net/protocal/Urls.h"

/// The "Error" of a reply. Other numbers occur too.
enum class eErrorCode {
    eSuccess = 0,
    eNewUser = 1,
    /// Also "already claimed".
    eUserAlreadyExist = 2,
    eCheated = 3,
    eNotEnoughMoney = 4,
    ERR_USER_NOT_ONLINE = 6,
    /// There is no such data.
    ERR_LOAD_DATA = 8,
    eNotEnoughChance = 99,
    /// The reply has no integer "Error".
    eUnknown = 10000,
};

/// The requests to the servers. This header has what all of them share; each family has a header of its own.
///
///     request(URL_GETDATE, {{"Token", token()}}, [](const Json& kv) {
///         if (succeeded(kv)) use(GetString("Data", kv));
///     });
namespace Protocal {

/// The game server's name for itself, which payments need.
inline std::string ServerId;
/// The distribution channel.
inline std::string ChannelType = "a1471";
/// The kill switch, set for good by a login reply without a code: nothing more goes to the game server.
inline bool QDSX = false;
/// The login reply's "Tips": which store sells to this phone. 2 is iOS.
inline int PhoneType = 0;
/// A login of this run created the account.
inline bool is_newMember = false;
/// Both are set by each profile reply; the daily pop-ups clear `IsLogin` once they have used it.
inline bool IsLogin = false, GetUserData = false;
/// The server's date as the activity list gives it.
inline DateTime dt{1970, 1, 1};

/// The stored token, which requests send; empty before the first login. Never log it.
std::string token();
/// The token as this run last received it: what the client found stored when first used, then each login's and
/// save's. It stays when the stored one is reset.
const std::string& sessionToken();
/// Stores a token that a reply gave, and holds it for the session.
void setToken(const std::string& token);
/// The preference "Version": the content version in use.
std::string contentVersion();

/// Posts the form to the game server. The handler gets only replies that are JSON objects.
void request(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler);
/// For a player who is waiting: the handler always runs, with null for rubbish or no reply. Its code is `eUnknown`.
void requestOrNull(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler);
/// For every request on whose answer the server pays or spends: as `requestOrNull`, but it leaves only once the save
/// holds the claim's record, and while the disk is full it is not sent at all and the handler gets null. So no answer
/// can pay for goods that a restart would not know were asked for.
/// A refused claim that the server had no room to keep is told in the save's banner, once a run.
void claim(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler);
/// Whether the claim of that "claim" name has been sent and its handler has not yet had its outcome.
bool isClaimOut(const std::string& name);
/// Whether the server has answered the claim of that "claim" or "ticket" name with a success in this run.
bool wasClaimPaid(const std::string& name);
/// The server refused the request because what it would keep passes the sender's share, or the database's room.
bool refusedForRoom(const Json& kv);

eErrorCode GetErrorCode(const Json& kv);
/// Whether the code is 0. Code 6 also clears `DataBaseLoad::Islogin`.
bool succeeded(const Json& kv);
/// The low 32 bits of an integer; 0 for anything else.
int GetInt(std::string_view strKey, const Json& kv);
/// Empty for anything but a text.
std::string GetString(std::string_view strKey, const Json& kv);

/// Unix seconds.
std::int64_t ConvertDateTimeToLong(DateTime time);

/// Sends one record of the maker's statistics.
void UploadVelloqData(const std::string& ProjectCategory, const std::string& ProjectData);

}  // namespace Protocal

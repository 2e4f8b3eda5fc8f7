#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

class Json;

/// One mail of the player's mailbox. `param` is its attachment, a reward string; "" for none.
struct UserMail {
    /// A mail that can only be read.
    static constexpr int readOnly = 2;

    int id = 0;
    std::string title, content, param, sendername;
    /// When it expires; none when the server's date could not be read.
    std::optional<DateTime> endTime;
    int type = 0;
};

// The mailbox's requests. A claim grants its own mail's attachment and saves, in any scene; the mail panel is drawn
// only at home.
namespace Protocal {

/// The mailbox as last loaded, in the server's order.
inline List<UserMail> userMail;
/// The mails opened in this run. It is never saved, so a restart makes every mail unread again.
inline List<int> ReadMail;

List<UserMail> readMails(const Json& data);
/// The number of listed mails that have not been opened.
int unreadMails();
/// A claim of that mail is in flight.
bool mailClaimInFlight(int id);

void LoadUserMail();
/// Claims or discards the mail. Without a login token nothing is sent; `done` runs on the yes only, at home.
void UploadUserMail(const UserMail& mail, std::function<void()> done);

}  // namespace Protocal

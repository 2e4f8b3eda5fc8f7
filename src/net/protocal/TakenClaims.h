#pragma once

#include <string>

#include "engine/base/List.h"

// The names of the claims whose goods the local record holds. They are saved in the frame that saves the goods, and
// every upload of the record carries them, so that the server's copy says itself which answers it holds: the server
// then hands an answer to each install whose record lacks it, and to none whose record has it.
namespace Protocal {

/// A name stays until a load says that the server no longer keeps its answer (`dropCarried`): the server drops its
/// oldest answers, which need not be the names added first here, as a late grant or replies out of order add them out
/// of turn. This bound, four times the answers that the server keeps (docs/SERVER.md), is only for a run that grants
/// hundreds without a load: past it, the names added first go.
inline constexpr int mostCarriedNames = 1024;
/// A load asks after at most this many of the install's open claims: the newest.
inline constexpr int mostAskedNames = 64;

/// Oldest first.
List<std::string> carriedClaims();
bool carries(const std::string& name);
/// The record holds the goods of the claim of `name` from this frame on: call it in the frame that grants them. An
/// upload of the record asked for in that frame goes at its end, and carries the name with the goods.
void carryClaim(const std::string& name);
/// The record is now the server's copy, which holds the goods of these.
void carryOnly(const List<std::string>& names);
/// The server keeps no answer for these any longer.
void dropCarried(const List<std::string>& names);

/// A random id of this data folder, made when first asked for: another folder of the account, even one with this
/// device's id, has its own.
std::string installId();
/// What every upload of the record sends beside it: the names, this install's id and the upload's number, one above
/// the last. Numbers each call.
struct RecordStamp {
    std::string claims, install;
    int upload = 0;
};
RecordStamp stampUpload();
/// The server has stored an upload of this install with that number, which a restart after a full disk may not know.
void uploadStoredAs(int upload);

/// A JSON list of the names.
std::string jsonList(const List<std::string>& names);

}  // namespace Protocal

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

class Json;

// A claim whose answer may be lost after the server has granted it carries a name of its own in its "claim" field.
// The name stays in the save until the claim's goods are saved: a claim sent again after a kill or an outage goes
// under the same name, and the server answers it with the same goods, once, instead of refusing a repeat.
namespace Protocal {

/// The name of the claim of `what` that is still open, or a new one, kept from now on.
std::string claimName(const std::string& what);
/// A name that no claim has had, for a claim that keeps its name itself.
std::string newClaimName();
/// A claim of `what` has been sent and its goods are not saved yet.
bool isClaimOpen(const std::string& what);
/// Ends the open claim of `what`: call it in the frame that saves its goods. The record carries its name from then on
/// (`carryClaim`), so that no install whose record holds the goods is given them again.
void closeClaim(const std::string& what);
/// Ends the open claim of `what` without a word to the server: a record of the account holds its goods already.
void forgetClaim(const std::string& what);
/// The text of the claim that this install has open under `name`, if any.
std::optional<std::string> openClaimNamed(const std::string& name);
/// The texts of the claims that this install has open whose text starts with `prefix`.
List<std::string> openClaimsStartingWith(std::string_view prefix);
/// The names of the claims that this install has open, newest first, at most `most` of them: the newest.
List<std::string> openClaimNames(int most);
/// Whether an answer is the server's word on a claim, which may end it. No answer, a lost session or one without a
/// code says nothing of the claim, which may have been paid under its name before: the name stays for the next try.
bool settlesClaim(const Json& kv);
/// The first of the claims `what(1)` to `what(count)` that is still open, or 0.
int firstOpenClaim(int count, const std::function<std::string(int)>& what);

}  // namespace Protocal

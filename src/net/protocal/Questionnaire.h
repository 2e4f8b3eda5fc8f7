#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

class BusyRequest;
class Json;

// The questionnaire's requests: the news that says until when it is open, and the answers.
namespace Protocal {

/// The questionnaire is offered until then; none until the news has come.
inline std::optional<DateTime> Questionendtime;

/// The news of the activities that the list does not carry; sent after each profile reply.
void GetActivityNewData();
void OnActivityNewData(const Json& kv);
/// The answers: the choices ("2_0,3_1") and the texts. Its reply grants the reward, wherever it finds the player.
bool GetActivityQuestionnairesurvey(const std::string& xuanzeti, const std::string& tiankong1,
                                    const std::string& tiankong2);
BusyRequest& questionnaireAnswers();

}  // namespace Protocal

#pragma once

namespace Protocal {

/// Fetches the museum's missions of the day; `CallbackDailyTask` takes the reply.
void GetDailyTask();

}  // namespace Protocal

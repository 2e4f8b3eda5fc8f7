#pragma once

class DayReward;

/// Which sign-in a day belongs to: they grant different goods of one table.
enum class SignInKind { Cumulative, FourteenDay };

/// Grants a day of a sign-in to the player and saves, in any scene. Energy given is held within 0 to 25. Goods the kind
/// does not grant are left out.
void grantDayReward(const DayReward& day, SignInKind kind);

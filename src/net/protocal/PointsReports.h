#pragma once

// Jifen: points. Reports of what earns points in the points activity. Each sends the token alone, as "token" in lower
// case, and nobody reads the reply.
namespace Protocal {

/// A rewarded advert is about to be shown.
void Sendjifensavead();
/// A level has been won.
void Sendjifensavepasslevel();
/// Something has been shared to WeChat.
void Sendjifensaveweixin();
/// A booster has been used in a level.
void Sendjifensaveprop();
/// A new nickname (nicheng), and a new avatar (touxiang).
void Sendjifensavenicheng();
void Sendjifensavetouxiang();

}  // namespace Protocal

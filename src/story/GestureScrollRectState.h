#pragma once

/// The zoom of the house view: the overview (Normal), a room (Big) or closer still. Each `ChangeTo` is a request, and
/// each `Process` its animation.
enum GestureScrollRectState {
    GSRS_Normal,
    GSRS_ChangeToBig,
    GSRS_ChangeToBigProcess,
    GSRS_Big,
    GSRS_ChangeToNormal,
    GSRS_ChangeToNormalProcess,
    GSRS_ChangeToBigx2,
    GSRS_ChangeToBigx2Process,
    GSRS_Bigx2,
};

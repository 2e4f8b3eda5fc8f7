#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The picture of a magic box: one object for each thing that it does, in each of its two states.
class Effect_BoxObj : public Component {
public:
    Ref<Object> Normal1, Normal2, Normal1_e, Normal2_e;
    Ref<Object> Normal1_change, Normal2_change, Normal1_doudong, Normal2_doudong;

    void Hide();
    /// At rest.
    void End(int type) { show(type, Normal1, Normal2); }
    void Explode(int type) { show(type, Normal1_e, Normal2_e); }
    /// Turning into state `type`.
    void Change(int type) { show(type, Normal1_change, Normal2_change); }
    /// Doudong: shaking.
    void Doudong(int type) { show(type, Normal1_doudong, Normal2_doudong); }

private:
    void show(int type, const Ref<Object>& inStateA, const Ref<Object>& inStateB);
};

/// A box that conjures pieces when it is hit.
class MagicBoxObj : public Component {
public:
    struct Option {
        int code = 0;
        int percent = 0;
    };

    /// Where a level entry has the lists of states a and b.
    static constexpr int firstListPart = 4, secondListPart = 5;

    /// 1 in state a, 2 in state b.
    int status = 1;
    /// Moves between two changes of state, and those left until the next.
    int MaxChangeTimes = 0, Times = 0;
    /// Draws an opening.
    int Count = 0;
    List<Option> A_type, B_type;
    /// Hit in this move; has opened since.
    bool is_Use = false, is_show = false;
    Ref<Effect_BoxObj> _effectbox;

    /// Those of the live board, in the order in which they open.
    static List<Ref<MagicBoxObj>> all();
    /// Reads "code:percent,code:percent".
    static List<Option> parseOptions(const std::string& text);

    /// Takes its settings from the parts of its level entry, and makes its visual.
    void InstantiateMagicBoxEffect(const List<std::string>& info);
    /// A hit: the box shakes, and opens when the move has settled.
    void NeedToShow();
    void ShowMagic();
    /// Counts one move.
    void ChangeTimes();
};

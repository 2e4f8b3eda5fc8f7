#pragma once

#include "engine/scene/Component.h"

class Scrollbar;

/// Four pages side by side behind one scrollbar: a swipe turns one page, a page's list scrolls and coasts, and the
/// button bar marks the page. It hears the pointer through the scene's `InputControl`. Pages count from 1.
class ScrollControl : public Component {
public:
    static constexpr float SMOOTH_TIME = 0.2f;

    /// The pages' scrollbar, and the button bar's indicator.
    Ref<Scrollbar> m_HScrollBar, m_Scrollbar_select;
    /// The pages' buttons, and the anchors that place them.
    List<Ref<Object>> Button, target;
    /// The mark of the current page, with a child for each.
    Ref<Object> selector;
    /// The lists' scrollbars, and the page of each.
    List<Ref<Scrollbar>> m_VScrollBars;
    List<int> m_VScrollIndexs;
    int m_Num = 4;
    /// The part of a page that a swipe must exceed.
    float m_NextLimit = 0.3f;
    float m_Sensitive = 1;

    int mCurrentIndex = 3, mTargetIndex = 3;
    /// A snap or a coast is running.
    bool mCanMove = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    /// Stops hearing the pointer. Nothing calls it: the handlers of a destroyed control are skipped and dropped anyway.
    void OnDestory();

    void OnPointerDown();
    void OnDrag();
    void OnPointerUp();
    void DragScreen(Vec2 pDragVector);
    void OnButtonClick(int value);
    void SetNextIndex(int pIndex);
    int GetCurrentIndex(float pCurrentValue) const;

private:
    void aimAt(int page);
    /// How far the pointer has moved since the last call.
    Vec2 takePointerStep();
    void coast();
    void snap();
    void arrangeButtons(int index);

    Vec2 mOldPosition{0};
    /// The scrollbar's value at the press, and the one to snap to.
    float mOldValue = 0, mTargetPosition = 0.5f;
    float mMoveSpeed = 0, mDragParam = 0, mPageWidth = 1;
    /// The next drag step decides between the pages and the list.
    bool mNeedCaculate = false;
    bool mIsScollV = false, is_drag = false;
    Ref<Scrollbar> mVScrollBar;
};

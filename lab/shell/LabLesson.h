// What the main dialog asks of the open lesson: its controls shown or
// hidden, its views drawn whole or brought up to date, its boxes read, and
// what the buttons, sliders, lists, the mouse and the keys do to it. Each
// answer that a screen reader should hear comes back as the text to
// announce; an empty text announces nothing.
#pragma once

#include <string>

#include "lab/physics/animation_speed.h"
#include "platform/framework/framework.h"

class LabLesson {
public:
    explicit LabLesson(CDialog& dialog) : m_dialog(dialog) {}
    virtual ~LabLesson() = default;
    LabLesson(const LabLesson&) = delete;
    LabLesson& operator=(const LabLesson&) = delete;

    // Once, from OnInitDialog: the boxes, lists and sliders filled.
    virtual void Init() = 0;
    // Shows or hides every control of the lesson.
    virtual void Show(bool bShow) = 0;
    // The client area that the views cover.
    virtual RECT ViewsArea() const = 0;
    // Each view drawn whole where the paint erased, and what changed
    // elsewhere.
    virtual void PaintViews(CPaintDC& dc) = 0;

    // One of the lesson's boxes: the message line's text (empty while every
    // box is valid).
    virtual bool HasBox(int nID) const = 0;
    virtual void ReadBoxes() = 0;
    virtual const std::u8string& BoxMessage() const = 0;

    // A list of the lesson's chose an item: what to announce.
    virtual std::u8string OnListChosen(int nID) = 0;
    // A slider of the lesson moved; false when it is none of the lesson's.
    virtual bool OnSlider(int nID, int nPos) = 0;

    // The animation. Start says whether it may run (lesson 2 starts again
    // from 0 at its end); Tick returns false when a run has ended by itself.
    virtual void OnStart() = 0;
    virtual bool Tick(lab::AnimationSpeed speed) = 0;
    virtual std::u8string StartPauseAnnouncement(bool bRunning) const = 0;
    virtual std::u8string RunEndAnnouncement() const = 0;
    virtual std::u8string OnStep(lab::AnimationSpeed speed) = 0;
    virtual std::u8string OnReset() = 0;
    // The readouts and the views' names and descriptions, after any change
    // but a running tick's.
    virtual void Describe(bool bRunning) = 0;
    // The readouts that a tick changes.
    virtual void ShowTickReadouts() = 0;

    // The client area's mouse, in client pixels: a press that moves what the
    // lesson points at (true: follow the drag), a drag with the capture.
    virtual bool OnPress(POINT point) = 0;
    virtual void OnDrag(POINT point) = 0;
    // A key of a drawn area of the lesson's that has the focus.
    virtual bool OnKey(UINT nChar) = 0;

protected:
    CDialog& Dialog() const { return m_dialog; }
    // Shows or hides the controls nFirst to nLast that the dialog has.
    void ShowControls(int nFirst, int nLast, bool bShow) const;
    // Sets a static text only when it changes, so that a screen reader hears
    // only what changed.
    void SetText(int nID, std::u8string_view text) const;
    // The view's rectangle in client pixels, from its origin and size.
    static RECT RectOf(POINT origin, SIZE size) {
        return RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    }
    static bool Contains(const RECT& rect, POINT point) {
        return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
               point.y < rect.bottom;
    }

private:
    CDialog& m_dialog;
};

// The main dialog: the load impedance box, the Start/Stop button, the four
// readouts and the three strips where the waves run.
#pragma once

#include "model/strip_descriptions.h"
#include "platform/framework/framework.h"

class CWaveDlg : public CDialog {
public:
    explicit CWaveDlg(CWnd* pParent = nullptr);
    ~CWaveDlg() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // The strips with their borders, in client pixels: the layout that the
    // painting, the regions named for a screen reader and the export's
    // pictures of the strips alone all take from here.
    static constexpr RECT s_rectIncidentStrip{24, 49, 426, 151};
    static constexpr RECT s_rectReflectedStrip{24, 174, 426, 276};
    static constexpr RECT s_rectTotalStrip{24, 299, 426, 401};
    // The smallest rectangle around the three.
    static constexpr RECT StripsBounds() {
        return RECT{s_rectIncidentStrip.left, s_rectIncidentStrip.top, s_rectTotalStrip.right,
                    s_rectTotalStrip.bottom};
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Message handlers.
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnStart();
    void OnTimer(UINT nIDEvent);
    void OnAccumulate();

    // Erases the previous frame and draws the current one, in place.
    void DrawFrame();

    // The strips, in client pixels; set by OnInitDialog from the layout above.
    RECT m_rectTotal{};
    RECT m_rectReflected{};
    RECT m_rectIncident{};
    // Nonzero while the total trace's old positions stay on screen.
    BOOL m_bAccumulate = FALSE;
    HICON m_hIcon;

private:
    // Where the animation stands, as the Start/Stop presses left it; what the
    // screen reader's texts tell, rather than the caption read back.
    StripState m_runState = StripState::NotStarted;

    // Tells a screen reader what the strips show: a name and a description
    // for each, from the last press's numbers, the run state and the
    // accumulate mode. Called when one of those changes, never per tick.
    void UpdateStripDescriptions();
    // At the counter's wrap: erases the last frame, restores the axes and
    // draws nothing new.
    void EraseLastFrame();
    void ErasePass(CDC& dc, int nFrame) const;
    void DrawPass(CDC& dc, int nFrame) const;
    static void DrawAxes(CDC& dc);
};

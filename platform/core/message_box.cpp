#include "platform/core/message_box.h"

#include <algorithm>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/dialog_peer.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/win_styles.h"

namespace platform {
namespace {

class MessageBoxDialog : public CDialog {
public:
    MessageBoxDialog(CWnd* owner, std::string_view text, std::string_view caption)
        : CDialog(0, owner), text_(text), caption_(caption) {
        // Sizes in dialog units; a horizontal unit is 1.5 pixels.
        constexpr std::int16_t kMargin = 11;
        constexpr std::int16_t kButtonWidth = 50;
        constexpr std::int16_t kButtonHeight = 14;
        constexpr std::int16_t kTextHeight = 8;
        const int textWidth = (TheBackend().MeasureTextWidth(text_) * 2 + 2) / 3 + 2;
        const auto width = static_cast<std::int16_t>(std::clamp(textWidth + 2 * kMargin, 120, 600));
        const auto buttonTop = static_cast<std::int16_t>(kMargin + kTextHeight + kMargin);
        controls_[0] = ControlTemplate{ControlClass::Static,
                                       -1,
                                       text_,
                                       WS_CHILD | WS_VISIBLE | SS_LEFT,
                                       0,
                                       kMargin,
                                       kMargin,
                                       static_cast<std::int16_t>(width - 2 * kMargin),
                                       kTextHeight};
        controls_[1] = ControlTemplate{ControlClass::Button,
                                       IDOK,
                                       "OK",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                       0,
                                       static_cast<std::int16_t>((width - kButtonWidth) / 2),
                                       buttonTop,
                                       kButtonWidth,
                                       kButtonHeight};
        template_ = DialogTemplate{0,
                                   false,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                   0,
                                   0,
                                   0,
                                   0,
                                   width,
                                   static_cast<std::int16_t>(buttonTop + kButtonHeight + 7),
                                   0,
                                   caption_,
                                   FontSpec{8, 0, false, 1, "MS Sans Serif"},
                                   controls_,
                                   TextEncoding::Utf8};
        InitModalIndirect(&template_);
    }

    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {
            OnMessage<&MessageBoxDialog::OnHelpRequest>(WM_HELP),
        };
        static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    // A screen reader reads the box's text out as it opens.
    BOOL OnInitDialog() override {
        m_hWnd->AsDialog()->SetAlert();
        return CDialog::OnInitDialog();
    }

private:
    // A box has no help of its own; F1 in it must not open another box.
    LRESULT OnHelpRequest(WPARAM, LPARAM) { return TRUE; }

    std::string text_;
    std::string caption_;
    ControlTemplate controls_[2];
    DialogTemplate template_;
};

}  // namespace

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption) {
    MessageBoxDialog box(CWnd::FromHandle(owner), text, caption);
    box.DoModal();
    return IDOK;
}

}  // namespace platform

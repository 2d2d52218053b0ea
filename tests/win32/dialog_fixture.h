// A test on one of the program's dialogs as a real window of the Windows
// backend, with the system's windows behind its peers at hand.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/core/dialog_windows.h"
#include "platform/framework/resources.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_dialog.h"

class DialogFixture : public ::testing::Test {
protected:
    void Open(int id) {
        dialogTemplate_ = platform::FindDialogTemplate(id);
        ASSERT_NE(dialogTemplate_, nullptr);
        hwnd_ = platform::CreateDialogWindow(*dialogTemplate_, nullptr);
        ASSERT_NE(hwnd_, nullptr);
    }
    void Close() {
        if (hwnd_ != nullptr) {
            platform::DestroyDialogWindow(hwnd_);
            hwnd_ = nullptr;
        }
    }
    void TearDown() override { Close(); }

    void* Native() const {
        return dynamic_cast<platform::win32::DialogPeer*>(hwnd_)->Native().Window();
    }
    void* NativeControl(int id) const {
        return dynamic_cast<platform::win32::ControlPeer*>(hwnd_->Dialog().FindControl(id))
            ->Native();
    }
    void* NativeControlAt(std::size_t index) const {
        return dynamic_cast<platform::win32::ControlPeer*>(hwnd_->Dialog().Controls()[index].get())
            ->Native();
    }

    const platform::DialogTemplate* dialogTemplate_ = nullptr;
    HWND hwnd_ = nullptr;
};

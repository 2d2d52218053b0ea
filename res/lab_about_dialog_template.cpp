// Tarvelo Lab's About box, in the classic About box's style: OK at the top
// right and the credit lines on the left.
#include "platform/framework/resource_types.h"
#include "res/about_box.h"
#include "res/lab_resource.h"
#include "res/lab_resource_data.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

constexpr DWORD kLabel = kAboutBoxLabel;

constexpr ControlTemplate kControls[] = {
    kAboutBoxOk,
    {ControlClass::Static, IDC_STATIC, "Tarvelo Lab", kLabel, 0, 15, 10, 140, 10},
    {ControlClass::Static, IDC_STATIC, "Standing waves for any load, and pulses", kLabel, 0, 15, 26,
     154, 8},
    {ControlClass::Static, IDC_STATIC, "bouncing on a line, in linked views", kLabel, 0, 15, 35,
     154, 8},
    {ControlClass::Static, IDC_STATIC, "The Tarvelo developers and contributors", kLabel, 0, 15, 51,
     154, 8},
    {ControlClass::Static, IDC_STATIC, "Free software for classrooms", kLabel, 0, 15, 60, 154, 8},
};

}  // namespace

constinit const platform::DialogTemplate kLabAboutDialogTemplate =
    AboutBoxTemplate(IDD_LAB_ABOUTBOX, 76, "About Tarvelo Lab", kControls);

}  // namespace res

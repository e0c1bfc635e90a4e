#pragma once
// The window side of the composition: what the composition step asks of the Qt shell, in the
// order it asks it. Tests put a recording double in its place.
#include "app/core/viewmodels/IViewModelFactory.h"
#include "vt/lib/AppSettings.h"

namespace ToberController
{

class IShellWindow
{
public:
    virtual ~IShellWindow() = default;

    // The view factory over the shell's view models and the main frame it builds.
    virtual void CreateMainFrame(ViewModels::IViewModelFactory& viewModelFactory,
                                 Vt::Lib::AppSettings::ISetter& settingsSetter) = 0;
    // Readies the meter drawing of the views on the main frame (the meter keys are registered).
    virtual void PrepareMeters() = 0;
    // The main frame becomes the window's content; its page is built when it is shown.
    virtual void SetContent() = 0;
};

} // namespace ToberController

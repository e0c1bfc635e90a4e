#pragma once
// The shell's own entries of the application's resource dictionary: the title bar colours.
namespace Vt::Controls
{
class Theme;
}

namespace ToberController::Views
{

class ShellResources
{
public:
    ShellResources() = delete;

    // Adds the keys the dictionary does not have yet; calling it again changes nothing.
    static void AddTo(Vt::Controls::Theme& theme);
};

} // namespace ToberController::Views

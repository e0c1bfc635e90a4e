#pragma once
// The message box of an error nobody caught: titled "Vantrel Controller Error", the error's
// message as its text; it returns when the user closes it.
#include <QString>

class QWidget;

namespace ToberController::Views
{

class ErrorBox
{
public:
    static constexpr const char* cTitle = "Vantrel Controller Error";

    ErrorBox() = delete;

    static void Show(QWidget* parent, const QString& message);
};

} // namespace ToberController::Views

#pragma once
// The text a button, check box or radio button shows the user: "&&" shows as one "&", a lone
// "&" marks the next letter as the shortcut and is not shown.
#include <QAbstractButton>
#include <QString>

namespace Vt::Controls::Testing
{

inline QString ShownButtonText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&'))
        {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                shown += text[++i];
            continue;
        }
        shown += text[i];
    }
    return shown;
}

inline QString ShownButtonText(const QAbstractButton& button)
{
    return ShownButtonText(button.text());
}

} // namespace Vt::Controls::Testing

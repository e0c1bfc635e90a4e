#pragma once
// One row of the channel names page: the row label ("DIN 1:") and the channel's name in a text
// box that holds at most the name's byte budget in UTF-8. An edit is handed to the row's view
// model when it ends with a changed text; the view model sends it.
#include "vt/device/viewmodels/dantechannels/IChannelVm.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
class LimitedTextBox;
} // namespace Vt::Controls

namespace Vt::Device::Views::ChannelNames
{

class Channel : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the row.
    Channel(ViewModels::DanteChannels::IChannelVm& viewModel, const QString& label,
            QWidget* parent = nullptr);
    ~Channel() override;

    QLabel& Label() const { return *m_label; }
    Controls::LimitedTextBox& TextBox() const { return *m_textBox; }

private:
    ViewModels::DanteChannels::IChannelVm& m_viewModel;
    QLabel* m_label;
    Controls::LimitedTextBox* m_textBox;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views::ChannelNames

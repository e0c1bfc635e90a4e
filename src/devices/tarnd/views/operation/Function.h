#pragma once
// The TarnD's operation page: the eight channel pairs in a row, whose meters follow the page
// timer while the page is shown (one capture of the peaks per tick, for every pair).
#include "devices/tarnd/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <memory>
#include <vector>

namespace Devices::TarnD::Views::Operation
{

class ChannelPair;

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    // pairs: the hosts in pair order; the page takes them.
    Function(std::shared_ptr<ViewModels::Operation::Impl::FunctionVm> viewModel,
             std::vector<ChannelPair*> pairs, QWidget* parent = nullptr);
    ~Function() override;

    void Update() override;

    bool IsReady() const { return m_ready; }
    const std::vector<ChannelPair*>& Pairs() const { return m_pairs; }
    QWidget* Panel() const { return m_panel; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::shared_ptr<ViewModels::Operation::Impl::FunctionVm> m_viewModel;
    bool m_ready = false;
    QWidget* m_panel;
    std::vector<ChannelPair*> m_pairs;
};

} // namespace Devices::TarnD::Views::Operation

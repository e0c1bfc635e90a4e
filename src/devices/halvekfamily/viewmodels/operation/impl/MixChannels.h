#pragma once
// The mix channel strips of a mix panel: one view model per mixer input, made at its first
// listing and kept as long as the panel's view model, and the descriptors of the strips listed.
#include "devices/halvekfamily/models/IMatrixState.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannelVm.h"
#include "vt/common/viewmodels/ViewDescriptor.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class MixChannels
{
public:
    // The tables and the state outlive the strips.
    MixChannels(const Models::ModelTables& tables, std::uint32_t productId, Models::IMatrixState& model);
    ~MixChannels();

    const std::vector<Vt::Common::ViewModels::ViewDescriptor>& Descriptors() const { return m_descriptors; }
    bool IsEmpty() const { return m_descriptors.empty(); }
    void Clear() { m_descriptors.clear(); }
    // Appends a strip per input, in the order given.
    void Fill(std::span<const std::uint8_t> inputs);

private:
    const Models::ModelTables& m_tables;
    const std::uint32_t m_productId;
    Models::IMatrixState& m_model;
    std::map<std::uint8_t, std::unique_ptr<MixChannelVm>> m_strips;
    std::vector<Vt::Common::ViewModels::ViewDescriptor> m_descriptors;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl

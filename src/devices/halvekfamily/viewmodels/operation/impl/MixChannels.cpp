/*
 * Builds the descriptor list of a mix panel from input numbers, reusing the strips already made.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannels.h"

#include "devices/halvekfamily/viewmodels/ViewType.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

MixChannels::MixChannels(const Models::ModelTables& tables, std::uint32_t productId,
                         Models::IMatrixState& model)
    : m_tables(tables), m_productId(productId), m_model(model)
{
}

MixChannels::~MixChannels() = default;

void MixChannels::Fill(std::span<const std::uint8_t> inputs)
{
    for (const std::uint8_t input : inputs)
    {
        // Indexing adds an empty pointer for a new input, which is then filled. Clear drops only
        // descriptors, so a later Fill finds the same strip; the descriptor merely borrows it.
        auto& strip = m_strips[input];
        if (!strip)
            strip = std::make_unique<MixChannelVm>(m_tables, m_productId, input, m_model);
        m_descriptors.push_back({static_cast<std::int32_t>(ViewType::MixChannel), strip.get()});
    }
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl

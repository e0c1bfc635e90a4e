/*
 * Holds the one meter scale that all callers share and derives it from a line-up level, a range
 * and a segment count. Rebuild computes the thresholds first; labels, colour parts and the level
 * table follow from them. Configure rebuilds the scale in place and then raises the change event,
 * while the other methods read the stored results or convert between meter levels and dB.
 */
#include "vt/controls/core/Meters.h"

#include <algorithm>
#include <stdexcept>

namespace Vt::Controls
{

namespace
{

struct Scale
{
    // The dB value that the labels show as 0.
    std::int32_t m_lineupDb = 0;
    // Lowest level that lights each segment, from the top segment (255) down to the bottom of the
    // range.
    std::vector<std::uint32_t> m_thresholds;
    std::vector<std::string> m_labels;
    // Segments per MeterPart; the four add up to the segment count.
    std::array<std::uint32_t, cNumMeterParts> m_colourParts{};
    std::array<float, cNumMeterParts> m_colourFractions{};
    // Lit segment count for each level from 0 to 255, so that a meter update costs one lookup.
    std::array<std::uint8_t, 256> m_segmentNumbers{};
    Vt::Lib::Event<> m_onChanged;
};

Scale MakeDefaultScale();

// Built on first use, so the defaults are in place before anything reads the scale.
Scale& TheScale()
{
    static Scale s_scale = MakeDefaultScale();
    return s_scale;
}

constexpr std::size_t Index(MeterPart part)
{
    return static_cast<std::size_t>(part);
}

// Two levels make one dB, with 255 as 0 dB. The default scale (-18, 60, 10) has nA = 3 and gives
// 255, 243, 231, 219, then 207 down to 159 in steps of 12, and 135 at the bottom.
std::vector<std::uint32_t> GenerateThresholds(std::int32_t lineupDb, std::int32_t rangeDb,
                                              std::int32_t numSegments)
{
    const std::int32_t n = numSegments;
    const auto nA = static_cast<std::int32_t>(Meters::GetNumSegmentsAboveZero(static_cast<std::uint32_t>(n)));
    std::vector<std::uint32_t> thresholds(static_cast<std::size_t>(n));
    thresholds[0] = 255;

    // The first step below 0 dB carries the remainder, so threshold nA lands on the line-up.
    const std::int32_t step = -lineupDb / nA;
    // With a line-up of -20 and nA = 3, step is 6 and rem is 2: the thresholds fall at -8, -14 and
    // -20 dB.
    const std::int32_t rem = -lineupDb % nA;
    for (std::int32_t i = 1; i <= nA; ++i)
        thresholds[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(255 - 2 * (rem + step * i));

    // Below the line-up: steps of 6 or 3 dB where they fit, else what is left (1 or 2).
    std::int32_t lowerStep = (rangeDb + lineupDb) / (n - nA);
    if (lowerStep >= 6)
        lowerStep = 6;
    else if (lowerStep >= 3)
        lowerStep = 3;
    for (std::int32_t i = nA + 1; i <= n - 2; ++i)
        thresholds[static_cast<std::size_t>(i)] =
            static_cast<std::uint32_t>((2 * lineupDb + 255) - 2 * lowerStep * (i - nA));

    // Set apart from the even steps, so the last gap takes up whatever range is left: 24 levels
    // (12 dB) on the default scale. A range of up to 127 dB keeps this threshold at 1 or more.
    thresholds[static_cast<std::size_t>(n - 1)] = static_cast<std::uint32_t>(255 - 2 * rangeDb);
    return thresholds;
}

std::vector<std::string> GenerateThresholdNames(const std::vector<std::uint32_t>& thresholds,
                                                std::int32_t lineupDb)
{
    std::vector<std::string> labels;
    labels.reserve(thresholds.size());
    // Labels count from the line-up: on the default scale 255 reads "18", 219 reads "0" and 135
    // reads "-42".
    for (std::uint32_t threshold : thresholds)
        labels.push_back(std::to_string(Meters::MeterLevelToDb(threshold) - lineupDb));
    return labels;
}

// Red and orange share the nA segments above the line-up; yellow and green share the rest.
void GenerateColourParts(Scale& scale)
{
    const auto n = static_cast<std::uint32_t>(scale.m_thresholds.size());
    const std::uint32_t nA = Meters::GetNumSegmentsAboveZero(n);
    scale.m_colourParts[Index(MeterPart::Red)] = Meters::cNumRedSegments;
    scale.m_colourParts[Index(MeterPart::Orange)] = nA - Meters::cNumRedSegments;
    scale.m_colourParts[Index(MeterPart::Yellow)] = Meters::cNumYellowSegments;
    scale.m_colourParts[Index(MeterPart::Green)] = n - nA - Meters::cNumYellowSegments;
}

void GenerateColourFractions(Scale& scale)
{
    // A double, so that the division below is not an integer one.
    const auto n = static_cast<double>(scale.m_thresholds.size());
    for (std::size_t i = 0; i < cNumMeterParts; ++i)
        scale.m_colourFractions[i] = static_cast<float>(scale.m_colourParts[i] / n);
}

// Walks the levels upwards, passing at most one threshold per level: equal thresholds
// (a zero upper step) therefore light one more segment per level above them.
void GenerateNumSegmentsLit(Scale& scale)
{
    const auto& thresholds = scale.m_thresholds;
    // Starts at the bottom segment, which has the lowest threshold. On the default scale levels 0
    // to 134 light nothing, 135 lights the first segment and 255 all ten.
    auto pointer = static_cast<std::ptrdiff_t>(thresholds.size()) - 1;
    std::uint8_t count = 0;
    for (std::uint32_t level = 0; level < scale.m_segmentNumbers.size(); ++level)
    {
        if (pointer >= 0 && level >= thresholds[static_cast<std::size_t>(pointer)])
        {
            --pointer;
            ++count;
        }
        scale.m_segmentNumbers[level] = count;
    }
}

void Rebuild(Scale& scale, std::int32_t lineupDb, std::int32_t rangeDb, std::int32_t numSegments)
{
    // Raised before use, because the threshold steps divide by counts derived from it.
    numSegments = std::max(numSegments, Meters::cMinNumSegments);
    scale.m_lineupDb = lineupDb;
    scale.m_thresholds = GenerateThresholds(lineupDb, rangeDb, numSegments);
    scale.m_labels = GenerateThresholdNames(scale.m_thresholds, lineupDb);
    GenerateColourParts(scale);
    GenerateColourFractions(scale);
    GenerateNumSegmentsLit(scale);
}

Scale MakeDefaultScale()
{
    Scale scale;
    Rebuild(scale, -18, 60, 10);
    return scale;
}

} // namespace

void Meters::Configure(std::int32_t lineupDb, std::int32_t rangeDb, std::int32_t numSegments)
{
    Rebuild(TheScale(), lineupDb, rangeDb, numSegments);
    // Raised last, so that listeners already read the new scale. Rebuild leaves m_onChanged alone,
    // which keeps the subscriptions.
    TheScale().m_onChanged.Raise();
}

// Levels pair up: 1 and 2 both give -127, 253 and 254 give -1, and 255 alone gives 0. Level 0 has
// its own value below them, as level - 1 would wrap.
std::int32_t Meters::MeterLevelToDb(std::uint32_t level)
{
    if (level == 0)
        return -128;
    return static_cast<std::int32_t>((level - 1) >> 1) - 127;
}

// Gives the odd level of each pair, so -18 becomes 219 and MeterLevelToDb turns it back into -18.
// The range -127 to 0 maps to 1 to 255.
std::uint32_t Meters::DbToMeterLevel(std::int32_t db)
{
    return static_cast<std::uint32_t>(2 * db + 255);
}

std::uint32_t Meters::GetNumSegmentsLit(std::uint32_t level)
{
    const auto& table = TheScale().m_segmentNumbers;
    if (level >= table.size())
        throw std::out_of_range("meter level " + std::to_string(level) + " is above 255");
    return table[level];
}

std::uint32_t Meters::GetNumSegmentsAboveZero(std::uint32_t totalSegments)
{
    // Capped so that the bottom threshold keeps a place of its own on the shortest scale.
    const std::uint32_t nA = std::max(3u, totalSegments / 3);
    // 10 segments give 3, 30 give 10, and 4 are capped to 2. Totals below 2 skip the cap, since
    // the unsigned subtraction would wrap.
    return totalSegments >= 2 ? std::min(nA, totalSegments - 2) : nA;
}

// The reference stays bound to the shared scale, but iterators into it do not outlive a Configure
// call, which replaces the contents.
const std::vector<std::uint32_t>& Meters::Thresholds()
{
    return TheScale().m_thresholds;
}

const std::vector<std::string>& Meters::Labels()
{
    return TheScale().m_labels;
}

std::uint32_t Meters::NumSegments()
{
    return static_cast<std::uint32_t>(TheScale().m_thresholds.size());
}

std::int32_t Meters::LineupDb()
{
    return TheScale().m_lineupDb;
}

const std::array<std::uint32_t, cNumMeterParts>& Meters::ColourParts()
{
    return TheScale().m_colourParts;
}

const std::array<float, cNumMeterParts>& Meters::ColourFractions()
{
    return TheScale().m_colourFractions;
}

const Vt::Lib::Event<>& Meters::OnChanged()
{
    return TheScale().m_onChanged;
}

} // namespace Vt::Controls

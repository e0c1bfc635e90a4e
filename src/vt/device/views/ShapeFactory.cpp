/*
 * Turns a ShapeId into its key, its path text or a ready QPainterPath. One constant table holds
 * key and text for each shape, and the id's number is the index into it. IndexOf is the range
 * check that the three public methods go through before they touch a table. Get also needs the
 * parsed paths, which Parsed builds for the whole table at the first request and keeps in a static
 * array; Key and PathData read the constant table directly.
 */
#include "vt/device/views/ShapeFactory.h"

#include "vt/controls/PathDataParser.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vt::Device
{
namespace
{

// Rows of cShapes must stand in the order of the ShapeId values: Db9 is 3, so db9Shape is the
// fourth row. The array size comes from _numShapes, so a surplus row does not compile, but a
// missing one does and leaves an empty key and path at the end.
constexpr std::size_t cNumShapes = static_cast<std::size_t>(ShapeId::_numShapes);

// Both members view string literals, which last as long as the program, so Key and PathData can
// hand them out without a copy.
struct Shape
{
    std::string_view key;
    std::string_view data;
};

// Filled outlines in a 24 x 24 box. F0 (even-odd) where inner outlines are holes: the grille
// slits, the connector pins, the jack rings.
constexpr std::array<Shape, cNumShapes> cShapes{{
    {"micShape", "F1 M 12,2 A 3.5,3.5 0 0 1 15.5,5.5 L 15.5,11.5 A 3.5,3.5 0 0 1 8.5,11.5 L 8.5,5.5 "
                 "A 3.5,3.5 0 0 1 12,2 Z "
                 "M 5.5,10.5 L 7,10.5 A 5,5 0 0 0 17,10.5 L 18.5,10.5 A 6.5,6.5 0 0 1 12.75,16.96 "
                 "L 12.75,20.5 L 16,20.5 L 16,22 L 8,22 L 8,20.5 L 11.25,20.5 L 11.25,16.96 "
                 "A 6.5,6.5 0 0 1 5.5,10.5 Z"},
    {"micRawShape", "F0 M 12,2 A 3.5,3.5 0 0 1 15.5,5.5 L 15.5,11.5 A 3.5,3.5 0 0 1 8.5,11.5 L 8.5,5.5 "
                    "A 3.5,3.5 0 0 1 12,2 Z "
                    "M 10,6 H 14 V 7 H 10 Z M 10,8.5 H 14 V 9.5 H 10 Z M 10,11 H 14 V 12 H 10 Z "
                    "M 11.25,15 H 12.75 V 20.5 H 16 V 22 H 8 V 20.5 H 11.25 Z"},
    {"mixShape", "F1 M 5.25,2 H 6.75 V 22 H 5.25 Z M 11.25,2 H 12.75 V 22 H 11.25 Z "
                 "M 17.25,2 H 18.75 V 22 H 17.25 Z "
                 "M 3,13 H 9 V 17 H 3 Z M 9,5 H 15 V 9 H 9 Z M 15,10 H 21 V 14 H 15 Z"},
    {"db9Shape", "F0 M 2,6 L 22,6 L 19.5,18 L 4.5,18 Z "
                 "M 5,10 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z M 8,10 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z "
                 "M 11,10 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z M 14,10 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z "
                 "M 17,10 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z "
                 "M 6.5,14 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z M 9.5,14 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z "
                 "M 12.5,14 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z M 15.5,14 a 1,1 0 1 0 2,0 a 1,1 0 1 0 -2,0 Z"},
    {"lineInShape", "F0 M 10,12 A 6,6 0 1 1 22,12 A 6,6 0 1 1 10,12 Z M 13,12 A 3,3 0 1 0 19,12 "
                    "A 3,3 0 1 0 13,12 Z "
                    "M 1,11 H 5 V 8 L 9.5,12 L 5,16 V 13 H 1 Z"},
    {"lineOutShape", "F0 M 2,12 A 6,6 0 1 1 14,12 A 6,6 0 1 1 2,12 Z M 5,12 A 3,3 0 1 0 11,12 "
                     "A 3,3 0 1 0 5,12 Z "
                     "M 15,11 H 18.5 V 8 L 23,12 L 18.5,16 V 13 H 15 Z"},
    {"networkShape", "F1 M 9,2 H 15 V 7 H 9 Z "
                     "M 11.25,7 H 12.75 V 11 H 20.75 V 16 H 19.25 V 12.5 H 12.75 V 16 H 11.25 V 12.5 "
                     "H 4.75 V 16 H 3.25 V 11 H 11.25 Z "
                     "M 1,16 H 7 V 21 H 1 Z M 9,16 H 15 V 21 H 9 Z M 17,16 H 23 V 21 H 17 Z"},
    {"hpShape", "F1 M 3,14 V 12 A 9,9 0 0 1 21,12 V 14 H 19.5 V 12 A 7.5,7.5 0 0 0 4.5,12 V 14 Z "
                "M 2,14 H 7 V 22 H 2 Z M 17,14 H 22 V 22 H 17 Z"},
}};

std::size_t IndexOf(ShapeId id)
{
    // The unsigned cast lets one comparison cover both ends: -1 becomes a huge number and is
    // rejected, as is 8 (_numShapes), while 7 passes.
    const auto index = static_cast<std::size_t>(id);
    if (index >= cNumShapes)
        throw std::invalid_argument("ShapeFactory: no shape " +
                                    std::to_string(static_cast<std::int32_t>(id)));
    return index;
}

// Parsed on first use; a fault in the data fails every use, as a missing resource would.
const std::array<QPainterPath, cNumShapes>& Parsed()
{
    // A function-local static is initialised once even when several threads arrive together. If
    // the initialiser throws, the static stays uninitialised, so the next call parses again and
    // meets the same fault.
    static const std::array<QPainterPath, cNumShapes> s_paths = []
    {
        std::array<QPainterPath, cNumShapes> paths;
        for (std::size_t i = 0; i < cNumShapes; ++i)
            paths[i] = Controls::PathDataParser::Parse(cShapes[i].data);
        return paths;
    }();
    return s_paths;
}

} // namespace

QPainterPath ShapeFactory::Get(ShapeId id)
{
    // Checked before Parsed is called, so a bad id throws without starting the parse.
    const std::size_t index = IndexOf(id);
    // A copy: QPainterPath is a value, so no two callers share one geometry.
    return Parsed()[index];
}

std::string_view ShapeFactory::Key(ShapeId id)
{
    // Works without the parsed paths, so a key can be had even when some path data does not parse.
    return cShapes[IndexOf(id)].key;
}

std::string_view ShapeFactory::PathData(ShapeId id)
{
    return cShapes[IndexOf(id)].data;
}

} // namespace Vt::Device

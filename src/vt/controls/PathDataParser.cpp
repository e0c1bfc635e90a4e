/*
 * Reads path text in a single pass and builds the matching QPainterPath. Reader is the cursor: it
 * skips separators, scans numbers and arc flags, and throws with a position when the text does not
 * fit. Parse takes one command per round and carries the current point, the subpath's start and
 * the last control point from round to round, since relative coordinates, closing and smooth
 * curves depend on them. Arcs go through ArcTo, which replaces them by cubic curves. An error
 * leaves by exception, so a partly built path is not returned.
 */
#include "vt/controls/PathDataParser.h"

#include <QPointF>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Vt::Controls
{
namespace
{

// Cursor over text that it only views, so the characters must outlive it. The position only moves
// forward, and the reading methods skip separators before they look at a character.
class Reader
{
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Trailing blanks and commas count as the end, so they do not start another round in Parse.
    bool AtEnd()
    {
        SkipSeparators();
        return m_pos >= m_text.size();
    }

    // The next non-separator character, not consumed; 0 at the end.
    char Peek()
    {
        SkipSeparators();
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }

    // Advances even at the end of the text, so that Position() - 1 is the place of the character
    // just asked for. For "F" alone the second Take returns 0 and the error names position 1.
    char Take()
    {
        const char c = Peek();
        ++m_pos;
        return c;
    }

    // Looks at one character only; a lone "-" passes here and is rejected by Number.
    bool NextIsNumber()
    {
        const char c = Peek();
        return c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c));
    }

    // Finds the extent of the number by hand, then converts exactly that range. A number ends
    // where the next character cannot continue it, so "10-5" reads as 10 and -5, and "1.5.5" as
    // 1.5 and .5.
    double Number()
    {
        SkipSeparators();
        const std::size_t start = m_pos;
        std::size_t p = m_pos;
        auto digits = [&]
        {
            const std::size_t from = p;
            while (p < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[p])))
                ++p;
            return p > from;
        };
        if (p < m_text.size() && (m_text[p] == '-' || m_text[p] == '+'))
            ++p;
        bool any = digits();
        if (p < m_text.size() && m_text[p] == '.')
        {
            ++p;
            any = digits() || any;
        }
        if (!any)
            Fail(start, "number expected");
        // An exponent is taken only when a digit follows it; otherwise the "e" stays unread and
        // Parse meets it as a command letter.
        if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E'))
        {
            std::size_t q = p + 1;
            if (q < m_text.size() && (m_text[q] == '-' || m_text[q] == '+'))
                ++q;
            if (q < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[q])))
            {
                p = q;
                digits();
            }
        }
        // from_chars takes no leading '+'.
        const std::size_t from = m_text[start] == '+' ? start + 1 : start;
        double value = 0;
        const auto result = std::from_chars(m_text.data() + from, m_text.data() + p, value);
        // Rejects values a double cannot hold, such as "1e999", and any scanned text that
        // from_chars did not use up.
        if (result.ec != std::errc() || result.ptr != m_text.data() + p || !std::isfinite(value))
            Fail(start, "number out of range");
        m_pos = p;
        return value;
    }

    // An arc flag: a single 0 or 1, which may be written without a separator before the next
    // number ("a5 5 0 01 10,10").
    bool Flag()
    {
        SkipSeparators();
        if (m_pos < m_text.size() && (m_text[m_pos] == '0' || m_text[m_pos] == '1'))
            return m_text[m_pos++] == '1';
        Fail(m_pos, "arc flag 0 or 1 expected");
    }

    QPointF Point()
    {
        const double x = Number();
        const double y = Number();
        return {x, y};
    }

    [[noreturn]] void Fail(std::size_t pos, const char* what) const
    {
        throw std::invalid_argument("Path data: " + std::string(what) + " at position " +
                                    std::to_string(pos));
    }

    std::size_t Position() const { return m_pos; }

private:
    void SkipSeparators()
    {
        while (m_pos < m_text.size() &&
               (std::isspace(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == ','))
            ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Signed angle from u to v in radians, between -pi and pi. The vectors need not have unit length,
// since atan2 uses only the ratio of cross and dot product; (1,0) to (0,1) gives pi/2.
double AngleBetween(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// Appends an elliptic arc from the path's current point to `to` as cubic Béziers of at
// most a quarter turn each (endpoint-to-centre conversion of the arc parameters).
void ArcTo(QPainterPath& path, QPointF from, double rx, double ry, double rotationDeg, bool largeArc,
           bool sweep, QPointF to)
{
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // The steps below divide by both radii, so a flat ellipse becomes a straight line.
    if (rx == 0 || ry == 0)
    {
        path.lineTo(to);
        return;
    }
    const double phi = rotationDeg * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (from.x() - to.x()) / 2;
    const double dy = (from.y() - to.y()) / 2;
    // The start point relative to the chord's midpoint, turned into the ellipse's own axes. The
    // end point is its mirror image, (-x1, -y1).
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;

    // Radii too small to reach the end point grow just enough.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // With both radii 2 and end points 10 apart, lambda is 25/4 = 6.25, so the radii are scaled by
    // 2.5 to 5, half the distance.
    if (lambda > 1)
    {
        const double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After the radii have grown, num is zero apart from rounding and may fall just below it; the
    // clamp keeps the root real and puts the centre on the chord's midpoint.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points; the sign picks the centre that fits the
    // two flags.
    if (largeArc == sweep)
        coef = -coef;
    const double cx1 = coef * (rx * y1 / ry);
    const double cy1 = coef * -(ry * x1 / rx);
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2;

    const double ux = (x1 - cx1) / rx;
    const double uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx;
    const double vy = (-y1 - cy1) / ry;
    const double theta1 = AngleBetween(1, 0, ux, uy);
    double delta = AngleBetween(ux, uy, vx, vy);
    // AngleBetween gives the shorter way round, so a full turn is added or taken off when its
    // direction contradicts the sweep flag. From (10,0) to (0,10) with radius 10 and centre (0,0),
    // delta is 90 degrees; with sweep 0 and the large arc it becomes -270, drawn as three
    // segments.
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;

    // The small subtraction keeps an exact quarter turn from being split in two by rounding, and
    // the minimum of 1 avoids dividing by zero below.
    const int segments =
        std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / segments;
    // Length of the control arms relative to the tangents, about 0.5523 for a quarter turn. A
    // negative step makes it negative, which points the arms along the reversed direction.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const QPointF centre(cx, cy);
    auto rotate = [&](double x, double y)
    { return QPointF(cosPhi * x - sinPhi * y, sinPhi * x + cosPhi * y); };
    double t = theta1;
    for (int i = 0; i < segments; ++i)
    {
        const double t2 = t + step;
        // End points of the segment and the ellipse's tangents there.
        const QPointF p1 = centre + rotate(rx * std::cos(t), ry * std::sin(t));
        const QPointF p2 = centre + rotate(rx * std::cos(t2), ry * std::sin(t2));
        const QPointF d1 = rotate(-rx * std::sin(t), ry * std::cos(t));
        const QPointF d2 = rotate(-rx * std::sin(t2), ry * std::cos(t2));
        // Ending on the given point itself keeps rounding from leaving a gap to what Parse draws
        // next.
        const QPointF end = i + 1 == segments ? to : p2;
        path.cubicTo(p1 + k * d1, p2 - k * d2, end);
        t = t2;
    }
}

} // namespace

QPainterPath PathDataParser::Parse(std::string_view text)
{
    Reader in(text);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);

    // The fill rule is recognised only ahead of the first command; an "F" further on fails as an
    // unknown command.
    if (in.Peek() == 'F')
    {
        in.Take();
        const char rule = in.Take();
        if (rule == '0')
            path.setFillRule(Qt::OddEvenFill);
        else if (rule == '1')
            path.setFillRule(Qt::WindingFill);
        else
            in.Fail(in.Position() - 1, "fill rule 0 or 1 expected");
    }

    QPointF current;
    QPointF subpathStart;
    QPointF lastControl; // of the previous curve, for the smooth forms
    char lastCommand = 0;
    char command = 0;

    while (!in.AtEnd())
    {
        // Without a new letter the last command repeats, so "L 1,1 2,2" draws two lines. Z cannot
        // repeat: it reads no arguments, so the loop would not advance.
        if (std::isalpha(static_cast<unsigned char>(in.Peek())))
        {
            command = in.Take();
        }
        else if (command == 0 || command == 'Z' || command == 'z' || !in.NextIsNumber())
        {
            in.Fail(in.Position(), "command expected");
        }
        else if (command == 'M')
        {
            command = 'L'; // further pairs after a move are lines
        }
        else if (command == 'm')
        {
            command = 'l';
        }

        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        // Taken once per command, so all points of a relative curve are measured from where the
        // curve starts, not from each other.
        const QPointF origin = relative ? current : QPointF();
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const bool previousCubic = lastCommand == 'C' || lastCommand == 'S';
        const bool previousQuad = lastCommand == 'Q' || lastCommand == 'T';

        switch (upper)
        {
        case 'M':
            current = origin + in.Point();
            subpathStart = current;
            path.moveTo(current);
            break;
        case 'L':
            current = origin + in.Point();
            path.lineTo(current);
            break;
        case 'H':
            // Only x changes: at (3,4), "h2" leads to (5,4) and "H2" to (2,4).
            current.setX((relative ? current.x() : 0) + in.Number());
            path.lineTo(current);
            break;
        case 'V':
            current.setY((relative ? current.y() : 0) + in.Number());
            path.lineTo(current);
            break;
        case 'C':
        {
            const QPointF c1 = origin + in.Point();
            const QPointF c2 = origin + in.Point();
            current = origin + in.Point();
            path.cubicTo(c1, c2, current);
            lastControl = c2;
            break;
        }
        case 'S':
        {
            // Mirrors the previous control point in the current point: control (8,4) and current
            // (10,0) give (12,-4). After anything but a cubic curve the current point itself is
            // used.
            const QPointF c1 = previousCubic ? 2 * current - lastControl : current;
            const QPointF c2 = origin + in.Point();
            current = origin + in.Point();
            path.cubicTo(c1, c2, current);
            lastControl = c2;
            break;
        }
        case 'Q':
        {
            const QPointF c = origin + in.Point();
            current = origin + in.Point();
            path.quadTo(c, current);
            lastControl = c;
            break;
        }
        case 'T':
        {
            const QPointF c = previousQuad ? 2 * current - lastControl : current;
            current = origin + in.Point();
            path.quadTo(c, current);
            // The mirrored point is stored too, so that a chain of T commands keeps reflecting
            // from one curve to the next.
            lastControl = c;
            break;
        }
        case 'A':
        {
            const double rx = in.Number();
            const double ry = in.Number();
            const double rotation = in.Number();
            const bool largeArc = in.Flag();
            const bool sweep = in.Flag();
            const QPointF from = current;
            current = origin + in.Point();
            ArcTo(path, from, rx, ry, rotation, largeArc, sweep, current);
            break;
        }
        case 'Z':
            path.closeSubpath();
            // A relative command after the close is measured from the subpath's start.
            current = subpathStart;
            break;
        default:
            in.Fail(in.Position() - 1, "unknown command");
        }
        // Stored in upper case, so a smooth form also recognises a relative curve before it.
        lastCommand = upper;
    }
    return path;
}

} // namespace Vt::Controls

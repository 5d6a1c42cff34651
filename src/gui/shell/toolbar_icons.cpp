/*
 * Draws every toolbar picture with QPainter on a 32-unit grid instead of loading image files.
 * Named drawings in a static table are wrapped in DrawnIconEngine, which renders a picture on
 * first request at each size and mode and caches it. Letters on badges and chips come from a small
 * table of stroke glyphs that strokeText lays out and scales. toolbarIcon looks a key up in the
 * table; the extension chevron and the application icon have drawings of their own.
 */
#include "gui/shell/toolbar_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace pw::gui {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the requested size.
constexpr int Grid = 32;

const QColor Ink(0x33, 0x3b, 0x47);
const QColor Blue(0x2f, 0x6f, 0xc0);
const QColor Green(0x2e, 0x9a, 0x5a);
const QColor Orange(0xe0, 0x82, 0x1c);
const QColor Red(0xc8, 0x3c, 0x3c);
const QColor Purple(0x80, 0x4f, 0xb3);
const QColor Paper(0xfa, 0xfa, 0xf7);

using Drawing = std::function<void(QPainter&)>;

// Round joins and caps keep line ends and corners soft at every scale.
QPen inkPen(qreal width = 2.0, const QColor& colour = Ink) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// The few capitals the pictures carry, drawn as strokes in a box one unit high: no font has to be found and
// loaded before the first window can be painted.
struct Letter {
  qreal width;
  void (*draw)(QPainterPath& path, qreal w);
};

// Unknown characters give null, which strokeText skips when measuring and when drawing, so they
// take no space.
const Letter* letterOf(QChar c) {
  static const std::map<QChar, Letter> letters{
      {QLatin1Char('P'),
       {0.62,
        [](QPainterPath& path, qreal w) {
          path.moveTo(0, 1);
          path.lineTo(0, 0);
          path.lineTo(w * 0.55, 0);
          path.cubicTo(w * 1.1, 0, w * 1.1, 0.52, w * 0.55, 0.52);
          path.lineTo(0, 0.52);
        }}},
      {QLatin1Char('R'),
       {0.62,
        [](QPainterPath& path, qreal w) {
          // R is P's stem and bowl plus a leg; this call runs only when a glyph is drawn, after
          // the map is built.
          letterOf(QLatin1Char('P'))->draw(path, w);
          path.moveTo(w * 0.5, 0.52);
          path.lineTo(w, 1);
        }}},
      {QLatin1Char('G'),
       {0.7,
        [](QPainterPath& path, qreal w) {
          const QRectF round(0, 0, w, 1);
          // Qt measures arc angles in degrees counterclockwise from three o'clock. The arc starts
          // at 50° and sweeps 265° to 315° at the lower right, then the bar goes up to mid-height
          // and in to 0.55 w.
          path.arcMoveTo(round, 50);
          path.arcTo(round, 50, 265);
          path.lineTo(w, 0.55);
          path.lineTo(w * 0.55, 0.55);
        }}},
      {QLatin1Char('M'),
       {0.8,
        [](QPainterPath& path, qreal w) {
          path.moveTo(0, 1);
          path.lineTo(0, 0);
          path.lineTo(w / 2, 0.6);
          path.lineTo(w, 0);
          path.lineTo(w, 1);
        }}},
      {QLatin1Char('I'),
       {0.0,
        [](QPainterPath& path, qreal) {
          path.moveTo(0, 0);
          path.lineTo(0, 1);
        }}},
      {QLatin1Char('X'),
       {0.66,
        [](QPainterPath& path, qreal w) {
          path.moveTo(0, 0);
          path.lineTo(w, 1);
          path.moveTo(w, 0);
          path.lineTo(0, 1);
        }}},
      {QLatin1Char('F'),
       {0.55,
        [](QPainterPath& path, qreal w) {
          path.moveTo(w, 0);
          path.lineTo(0, 0);
          path.lineTo(0, 1);
          path.moveTo(0, 0.5);
          path.lineTo(w * 0.8, 0.5);
        }}},
  };
  auto it = letters.find(c);
  return it == letters.end() ? nullptr : &it->second;
}

// The text centred in the box, its capitals `height` high.
void strokeText(QPainter& p, const QRectF& box, const QString& text, qreal height, const QColor& colour) {
  const qreal gap = 0.3;
  // Starting at minus one gap gives n letters n − 1 gaps: 'PRG' is 0.62 + 0.62 + 0.7 + 2 × 0.3 =
  // 2.54 heights wide.
  qreal width = -gap;
  for (const QChar c : text) {
    if (const Letter* letter = letterOf(c)) {
      width += letter->width + gap;
    }
  }
  QPainterPath path;
  qreal x = 0;
  for (const QChar c : text) {
    if (const Letter* letter = letterOf(c)) {
      QPainterPath glyph;
      letter->draw(glyph, letter->width);
      path.addPath(glyph.translated(x, 0));
      x += letter->width + gap;
    }
  }
  p.save();
  // Moves the origin so the run is centred in the box, then scales glyph units to grid units.
  // 'PRG' at height 9 is 22.86 wide and starts at 16 − 11.43 = 4.57 in the badge box, whose centre
  // is at x 16.
  p.translate(box.center() - QPointF(width * height / 2, height / 2));
  p.scale(height, height);
  // The pen is given in glyph units, so dividing by the height keeps every stroke 2.2 grid units
  // thick after the scale.
  QPen pen(colour, 2.2 / height);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void badge(QPainter& p, const QColor& colour, const QString& text) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(2, 6, 28, 20), 4, 4);
  // Three or more letters get 9-unit capitals and fewer get 11, so 'PRG' is 22.86 wide and 'FX'
  // (1.51 heights) is 16.6.
  strokeText(p, QRectF(2, 6, 28, 20), text, text.size() > 2 ? 9 : 11, Qt::white);
}

void folder(QPainter& p) {
  QPainterPath back;
  back.moveTo(3, 9);
  back.lineTo(12, 9);
  back.lineTo(14, 12);
  back.lineTo(28, 12);
  back.lineTo(28, 26);
  back.lineTo(3, 26);
  back.closeSubpath();
  p.setPen(inkPen(1.5, QColor(0x9a, 0x6a, 0x12)));
  p.setBrush(QColor(0xf2, 0xc1, 0x4e));
  p.drawPath(back);
  QPainterPath front;
  front.moveTo(3, 26);
  front.lineTo(7, 15);
  front.lineTo(31, 15);
  front.lineTo(28, 26);
  front.closeSubpath();
  p.setBrush(QColor(0xf7, 0xd5, 0x7c));
  p.drawPath(front);
}

void floppy(QPainter& p) {
  p.setPen(inkPen(1.5, QColor(0x1e, 0x3f, 0x73)));
  p.setBrush(Blue);
  QPainterPath body;
  body.moveTo(5, 4);
  body.lineTo(24, 4);
  body.lineTo(28, 8);
  body.lineTo(28, 28);
  body.lineTo(5, 28);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(Paper);
  p.drawRect(QRectF(9, 4, 13, 8));
  p.setBrush(QColor(0x1e, 0x3f, 0x73));
  p.drawRect(QRectF(17, 5.5, 3, 5));
  p.setBrush(Paper);
  p.drawRect(QRectF(9, 17, 15, 11));
}

// The instrument as a small keyboard with an arrow going down into it (receive) or up out of it (transmit).
void synthWithArrow(QPainter& p, bool intoEditor) {
  p.setPen(inkPen(1.5));
  p.setBrush(QColor(0x44, 0x4c, 0x58));
  p.drawRoundedRect(QRectF(2, 19, 28, 10), 2, 2);
  p.setBrush(Paper);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 6; ++k) {
    p.drawRect(QRectF(4 + k * 4.1, 22, 3.3, 6));
  }
  const QColor colour = intoEditor ? Green : Orange;
  p.setPen(inkPen(3.0, colour));
  const qreal x = 16;
  // The receive picture (true) has its arrowhead at the top near y 4; the transmit picture points
  // down with its head at y 16.
  if (intoEditor) {
    // From the instrument up to the editor.
    p.drawLine(QPointF(x, 17), QPointF(x, 4));
    p.drawLine(QPointF(x, 4), QPointF(x - 6, 10));
    p.drawLine(QPointF(x, 4), QPointF(x + 6, 10));
  } else {
    p.drawLine(QPointF(x, 3), QPointF(x, 16));
    p.drawLine(QPointF(x, 16), QPointF(x - 6, 10));
    p.drawLine(QPointF(x, 16), QPointF(x + 6, 10));
  }
}

// A memory chip with a letter and a pen: writing an item into the instrument's memory.
void writeIntoMemory(QPainter& p, const QString& letter, const QColor& colour) {
  p.setPen(inkPen(1.5));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(4, 7, 18, 20), 2, 2);
  p.setPen(inkPen(1.5));
  // Four pins on the chip's left edge, at y 10, 15, 20 and 25.
  for (int i = 0; i < 4; ++i) {
    p.drawLine(QPointF(1, 10 + i * 5), QPointF(4, 10 + i * 5));
  }
  strokeText(p, QRectF(4, 7, 18, 20), letter, 10, Qt::white);
  // The pen.
  p.save();
  // Turns the pen 35° around its own point (24, 16); along the turned axis its body runs from −13
  // to 3 and the tip to 8.
  p.translate(24, 16);
  p.rotate(35);
  p.setPen(inkPen(1.2));
  p.setBrush(Orange);
  p.drawRect(QRectF(-2.5, -13, 5, 16));
  QPainterPath tip;
  tip.moveTo(-2.5, 3);
  tip.lineTo(2.5, 3);
  tip.lineTo(0, 8);
  tip.closeSubpath();
  p.setBrush(Paper);
  p.drawPath(tip);
  p.restore();
}

void gear(QPainter& p) {
  QPainterPath outline;
  const QPointF centre(16, 16);
  const int teeth = 8;
  // Sixteen segments of π/8 each go around the centre, even ones on the 13.5 radius (teeth) and
  // odd ones on 10.5. Joining one segment's end to the next one's start draws the tooth flanks;
  // segment 0 spans −π/16 to π/16.
  for (int i = 0; i < teeth * 2; ++i) {
    const qreal outer = (i % 2 == 0) ? 13.5 : 10.5;
    const qreal a0 = (i - 0.5) * M_PI / teeth;
    const qreal a1 = (i + 0.5) * M_PI / teeth;
    const QPointF p0 = centre + QPointF(std::cos(a0) * outer, std::sin(a0) * outer);
    const QPointF p1 = centre + QPointF(std::cos(a1) * outer, std::sin(a1) * outer);
    if (i == 0) {
      outline.moveTo(p0);
    } else {
      outline.lineTo(p0);
    }
    outline.lineTo(p1);
  }
  outline.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(centre, 4.5, 4.5);
  p.setPen(inkPen(1.5));
  p.setBrush(QColor(0x8a, 0x95, 0xa5));
  // Subtracting the hole leaves it unfilled, so the background shows through.
  p.drawPath(outline.subtracted(hole));
}

void midiSocket(QPainter& p) {
  p.setPen(inkPen(2.0));
  p.setBrush(QColor(0x2b, 0x2f, 0x36));
  p.drawEllipse(QPointF(16, 16), 13, 13);
  p.setBrush(Paper);
  p.setPen(Qt::NoPen);
  // Five pins on the lower arc of a DIN socket and the key notch at the top.
  for (int i = 0; i < 5; ++i) {
    // Angles run from 0 to π in quarter steps; with y pointing down, positive sines put the pins
    // below the centre, on a radius of 8.
    const qreal angle = M_PI * (0.0 + i * 0.25);
    p.drawEllipse(QPointF(16 + std::cos(angle) * 8, 16 + std::sin(angle) * 8), 2.0, 2.0);
  }
  p.drawRect(QRectF(14.5, 3, 3, 4));
}

void joystick(QPainter& p) {
  p.setPen(inkPen(1.5));
  p.setBrush(QColor(0x44, 0x4c, 0x58));
  p.drawRoundedRect(QRectF(4, 21, 24, 8), 3, 3);
  p.setPen(inkPen(3.0));
  p.drawLine(QPointF(16, 22), QPointF(20, 9));
  p.setPen(inkPen(1.5));
  p.setBrush(Red);
  p.drawEllipse(QPointF(20.5, 7.5), 4.5, 4.5);
  p.setBrush(Green);
  p.drawEllipse(QPointF(9, 25), 2, 2);
}

void pianoKeys(QPainter& p) {
  p.setPen(inkPen(1.2));
  p.setBrush(Paper);
  for (int k = 0; k < 5; ++k) {
    p.drawRect(QRectF(3 + k * 5.4, 6, 5.4, 21));
  }
  p.setBrush(Ink);
  p.setPen(Qt::NoPen);
  for (int k : {0, 1, 3}) {
    // Draws a black key after white keys 0, 1 and 3, centred on the boundary between keys: for k =
    // 0 it spans 6.6 to 10.0 around the edge at 8.4.
    p.drawRect(QRectF(6.6 + k * 5.4, 6, 3.4, 12));
  }
}

const std::map<QString, Drawing>& drawings() {
  // Built once on first use; its keys are the names toolbarIcon accepts.
  static const std::map<QString, Drawing> table{
      {QStringLiteral("prgmode"), [](QPainter& p) { badge(p, Blue, QStringLiteral("PRG")); }},
      {QStringLiteral("mixmode"), [](QPainter& p) { badge(p, Green, QStringLiteral("MIX")); }},
      {QStringLiteral("openfile"), folder},
      {QStringLiteral("savefile"), floppy},
      {QStringLiteral("receive"), [](QPainter& p) { synthWithArrow(p, true); }},
      {QStringLiteral("transmit"), [](QPainter& p) { synthWithArrow(p, false); }},
      {QStringLiteral("writemix"), [](QPainter& p) { writeIntoMemory(p, QStringLiteral("M"), Green); }},
      {QStringLiteral("writeprg"), [](QPainter& p) { writeIntoMemory(p, QStringLiteral("P"), Blue); }},
      {QStringLiteral("effect"), [](QPainter& p) { badge(p, Purple, QStringLiteral("FX")); }},
      {QStringLiteral("globalset"), gear},
      {QStringLiteral("midiset"), midiSocket},
      {QStringLiteral("joystick"), joystick},
      {QStringLiteral("piano"), pianoKeys},
  };
  return table;
}

QPixmap render(const Drawing& drawing, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Maps the 32-unit grid onto the pixmap; a 24-pixel icon draws at 0.75.
  painter.scale(qreal(size) / Grid, qreal(size) / Grid);
  drawing(painter);
  return pixmap;
}

// Draws a picture only at the sizes and in the modes someone asks for, once each: a window that shows a dozen
// toolbar keys at one size does not pay for five sizes of each.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Renders at the device's pixel ratio and tags the pixmap with that ratio. On a ratio-2 screen
    // a 40 × 24 rect asks for 80 × 48, gets a 48-pixel square and shows it 24 × 24, centred in the
    // rect.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.center() - QPoint(shown.width() / 2, shown.height() / 2), shown), picture);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // The result is always square, on the shorter side and at least one pixel. It is cached per
    // side and mode with the state ignored, and the cache lasts as long as the engine.
    const int side = std::max(1, std::min(size.width(), size.height()));
    const std::pair<int, int> key{side, int(mode)};
    if (auto it = drawn_.find(key); it != drawn_.end()) {
      return it->second;
    }
    QPixmap picture = render(drawing_, side);
    // Disabled, active and selected looks come from the current style applied to the normal
    // picture, using the application palette.
    if (mode != QIcon::Normal) {
      QStyleOption option;
      option.palette = QApplication::palette();
      picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    drawn_.emplace(key, picture);
    return picture;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    // These sizes are only advertised; pixmap draws any side it is asked for.
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
  }

  // A clone shares the drawing but starts with an empty cache.
  QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }

 private:
  Drawing drawing_;
  std::map<std::pair<int, int>, QPixmap> drawn_;
};

// The QIcon takes ownership of the engine.
QIcon iconOf(Drawing drawing) { return QIcon(new DrawnIconEngine(std::move(drawing))); }

}  // namespace

QIcon toolbarIcon(const QString& key) {
  const auto& table = drawings();
  // 'progmode' is accepted as another name for 'prgmode'; a key not in the table gives a null
  // QIcon.
  auto it = table.find(key == QLatin1String("progmode") ? QStringLiteral("prgmode") : key);
  return it == table.end() ? QIcon() : iconOf(it->second);
}

QIcon toolbarExtensionIcon(Qt::Orientation orientation) {
  return iconOf([orientation](QPainter& p) {
    if (orientation == Qt::Vertical) {
      // Turning the grid a quarter turn about its corner and shifting it back makes the chevrons
      // point down instead of right.
      p.translate(Grid, 0);
      p.rotate(90);
    }
    p.setPen(inkPen(2.5));
    for (qreal x : {9.0, 17.0}) {
      p.drawPolyline(QPolygonF{QPointF(x, 9), QPointF(x + 7, 16), QPointF(x, 23)});
    }
  });
}

QIcon applicationIcon() {
  return iconOf([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x23, 0x2a, 0x34));
    // A dark rounded square behind the same piano keys as the 'piano' key.
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    pianoKeys(p);
  });
}

}  // namespace pw::gui

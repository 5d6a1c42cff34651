#include "gui/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>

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

QPen inkPen(qreal width = 2.0, const QColor& colour = Ink) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void badge(QPainter& p, const QColor& colour, const QString& text) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(2, 6, 28, 20), 4, 4);
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(text.size() > 2 ? 11 : 14);
  font.setLetterSpacing(QFont::PercentageSpacing, 95);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(2, 6, 28, 20), Qt::AlignCenter, text);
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
  for (int i = 0; i < 4; ++i) {
    p.drawLine(QPointF(1, 10 + i * 5), QPointF(4, 10 + i * 5));
  }
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(4, 7, 18, 20), Qt::AlignCenter, letter);
  // The pen.
  p.save();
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
    p.drawRect(QRectF(6.6 + k * 5.4, 6, 3.4, 12));
  }
}

const std::map<QString, Drawing>& drawings() {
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
  painter.scale(qreal(size) / Grid, qreal(size) / Grid);
  drawing(painter);
  return pixmap;
}

QIcon iconOf(const Drawing& drawing) {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    icon.addPixmap(render(drawing, size));
  }
  return icon;
}

}  // namespace

QIcon toolbarIcon(const QString& key) {
  const auto& table = drawings();
  auto it = table.find(key == QLatin1String("progmode") ? QStringLiteral("prgmode") : key);
  return it == table.end() ? QIcon() : iconOf(it->second);
}

QIcon applicationIcon() {
  return iconOf([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x23, 0x2a, 0x34));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    pianoKeys(p);
  });
}

}  // namespace pw::gui

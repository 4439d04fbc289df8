#!/usr/bin/python3
"""Draws every picture Mirevo shows and writes them next to this script.

Needs the Debian packages python3-pil (Pillow) and fonts-wqy-microhei
(the only font used; /usr/share/fonts/truetype/wqy/wqy-microhei.ttc).

Run it with no arguments:  /usr/bin/python3 draw_pictures.py
The output is byte-for-byte the same on every run: nothing random, no
timestamps, fixed layout engine, fixed encoder settings.

Everything is drawn at SCALE times the final size and shrunk with LANCZOS,
so edges and strokes come out antialiased.  The look is the program's own:
white and grey on black.
"""

import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SCALE = 4

# The plain layout engine is used so that the glyph placement does not
# depend on whether libraqm happens to be installed.
try:
    BASIC_LAYOUT = ImageFont.Layout.BASIC
except AttributeError:  # Pillow older than 9.1
    BASIC_LAYOUT = ImageFont.LAYOUT_BASIC

BLACK = 0
WHITE = 255


def font(px):
    """WenQuanYi Micro Hei (face 0 of the collection) at px pixels."""
    return ImageFont.truetype(FONT_PATH, px, index=0, layout_engine=BASIC_LAYOUT)


def shrink(img, size):
    return img.resize(size, Image.LANCZOS)


def text_mask(text, px):
    """The text drawn white on black, cropped to its ink."""
    f = font(px)
    left, top, right, bottom = f.getbbox(text)
    pad = px // 2
    mask = Image.new("L", (right + 2 * pad, bottom + 2 * pad), 0)
    ImageDraw.Draw(mask).text((pad, pad), text, fill=255, font=f)
    return mask.crop(mask.getbbox())


def fitting_text_mask(text, px, max_width):
    """Like text_mask, stepping the size down until the ink fits max_width."""
    while True:
        mask = text_mask(text, px)
        if mask.width <= max_width or px <= 8:
            return mask
        px -= 1


def paste_centred(canvas, mask, colour, centre):
    cx, cy = centre
    x = int(round(cx - mask.width / 2))
    y = int(round(cy - mask.height / 2))
    canvas.paste(colour, (x, y, x + mask.width, y + mask.height), mask)


def save_png(img, name):
    img.save(os.path.join(HERE, name), "PNG", optimize=True)


# --------------------------------------------------------------------------
# Title: the test's name over a thin rule with a small diamond in its middle.

def draw_title():
    w, h = 332, 80
    s = SCALE
    img = Image.new("L", (w * s, h * s), BLACK)
    d = ImageDraw.Draw(img)

    name = fitting_text_mask("卡特尔16PF人格测试", 32 * s, 296 * s)
    paste_centred(img, name, WHITE, (w * s / 2, 30 * s))

    # Rule with a gap for the diamond.  It reaches a little past the name
    # and fades smoothly into the black at both ends.
    cx = w * s / 2
    rule_y = 61 * s
    reach = name.width / 2 + 12 * s
    fade = 40 * s
    gap = 9 * s
    line = s
    px = img.load()
    for x in range(int(cx - reach), int(cx + reach) + 1):
        off = abs(x + 0.5 - cx)
        if off < gap or off > reach:
            continue
        t = min(1.0, (reach - off) / fade)
        tone = int(round(118 * t * t * (3 - 2 * t)))
        for y in range(rule_y - line // 2, rule_y + line - line // 2):
            px[x, y] = tone
    r = 4 * s
    d.polygon([(cx, rule_y - r), (cx + r, rule_y), (cx, rule_y + r), (cx - r, rule_y)],
              fill=200)

    save_png(shrink(img, (w, h)).convert("RGB"), "title.png")


# --------------------------------------------------------------------------
# Buttons: a rounded rectangle, transparent outside it, text in the middle.

BUTTON_NORMAL = {"outline": (150, 150, 150), "fill": (0, 0, 0), "text": (240, 240, 240)}
BUTTON_HOT = {"outline": (255, 255, 255), "fill": (52, 52, 52), "text": (255, 255, 255)}


def draw_button(text, size, text_px, radius, style, name):
    w, h = size
    s = SCALE
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    inset = s // 2  # keep the whole outline inside the picture
    box = [inset, inset, w * s - 1 - inset, h * s - 1 - inset]
    d.rounded_rectangle(box, radius=radius * s, fill=style["fill"] + (255,),
                        outline=style["outline"] + (255,), width=int(1.25 * s))
    label = fitting_text_mask(text, text_px * s, (w - 16) * s)
    # Centred on the glyphs' ink, not on the font's line box, which would
    # leave the text sitting visibly high.
    paste_centred(img, label, style["text"] + (255,), (w * s / 2, h * s / 2))
    save_png(shrink(img, (w, h)), name)


def draw_buttons():
    big = ((107, 48), 20, 9)
    small = ((89, 40), 18, 8)
    for text, stem, (size, px, radius) in (
        ("开始测试", "new", big),
        ("继续测试", "continue", big),
        ("分享", "share", small),
        ("再见", "goodbye", small),
    ):
        draw_button(text, size, px, radius, BUTTON_NORMAL, "button_%s.png" % stem)
        draw_button(text, size, px, radius, BUTTON_HOT, "button_%s_hot.png" % stem)


# --------------------------------------------------------------------------
# Notice: a big title-bar close box with an arrow pointing at it.  It is
# shown shrunk to about a seventh, so every stroke is thick.

def draw_notice_close():
    w, h = 378, 405
    s = SCALE
    img = Image.new("L", (w * s, h * s), BLACK)
    d = ImageDraw.Draw(img)

    # A piece of the window's title bar leading into the close box; it
    # fades out to the left so it reads as a bar running on, not a block.
    bar_top, bar_bottom, bar_end = 34 * s, 202 * s, 158 * s
    px = img.load()
    for x in range(bar_end):
        t = x / bar_end
        t = t * t * (3 - 2 * t)
        face, edge = int(round(40 * t)), int(round(96 * t))
        for y in range(bar_top, bar_bottom - 6 * s):
            px[x, y] = face
        for y in range(bar_bottom - 6 * s, bar_bottom):
            px[x, y] = edge

    # The close box itself.
    x0, y0, x1, y1 = 166 * s, 22 * s, 358 * s, 214 * s
    d.rounded_rectangle([x0, y0, x1, y1], radius=26 * s, fill=60, outline=225,
                        width=16 * s)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    arm = 50 * s
    stroke = 24 * s
    for (ax, ay), (bx, by) in (((-arm, -arm), (arm, arm)), ((-arm, arm), (arm, -arm))):
        d.line([(cx + ax, cy + ay), (cx + bx, cy + by)], fill=WHITE, width=stroke)
        for px, py in ((cx + ax, cy + ay), (cx + bx, cy + by)):
            r = stroke / 2
            d.ellipse([px - r, py - r, px + r, py + r], fill=WHITE)

    # The arrow: from the lower left up to the box's lower-left corner.
    tail = (52 * s, 372 * s)
    tip = (176 * s, 236 * s)
    dx, dy = tip[0] - tail[0], tip[1] - tail[1]
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length  # along the arrow
    nx, ny = -uy, ux                   # across it
    head_len, head_half, shaft_half = 92 * s, 62 * s, 17 * s
    base = (tip[0] - ux * head_len, tip[1] - uy * head_len)
    d.polygon([
        (tail[0] + nx * shaft_half, tail[1] + ny * shaft_half),
        (base[0] + nx * shaft_half, base[1] + ny * shaft_half),
        (base[0] + nx * head_half, base[1] + ny * head_half),
        tip,
        (base[0] - nx * head_half, base[1] - ny * head_half),
        (base[0] - nx * shaft_half, base[1] - ny * shaft_half),
        (tail[0] - nx * shaft_half, tail[1] - ny * shaft_half),
    ], fill=235)
    d.ellipse([tail[0] - shaft_half, tail[1] - shaft_half,
               tail[0] + shaft_half, tail[1] + shaft_half], fill=235)

    save_png(shrink(img, (w, h)).convert("RGB"), "notice_close.png")


# --------------------------------------------------------------------------
# Mouse seen from above, one button lit.  Shown at about a fifth of its size.

def mouse_outline(cx, cy, a, b, n=2.6, steps=720):
    """A superellipse |x/a|^n + |y/b|^n = 1, widened a little towards the
    bottom so the body looks like a mouse rather than a capsule."""
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        c, sn = math.cos(t), math.sin(t)
        x = a * (abs(c) ** (2 / n)) * (1 if c >= 0 else -1)
        y = b * (abs(sn) ** (2 / n)) * (1 if sn >= 0 else -1)
        x *= 0.92 + 0.08 * (y / b)  # narrower at the top (y < 0)
        points.append((cx + x, cy + y))
    return points


def draw_mouse(lit, name):
    w, h = 500, 500
    s = SCALE
    W, H = w * s, h * s
    cx, cy = W / 2, 272 * s
    a, b = 140 * s, 196 * s
    split_y = cy - 46 * s        # where the buttons end and the palm begins
    line = 14 * s
    grey = 190

    # The outline is a grey shape one line width larger than the body;
    # everything else is drawn inside the body proper.
    outer = mouse_outline(cx, cy, a + line / 2, b + line / 2)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).polygon(mouse_outline(cx, cy, a - line / 2, b - line / 2),
                                 fill=255)

    img = Image.new("L", (W, H), BLACK)
    d = ImageDraw.Draw(img)

    # Cable leaving the top of the mouse.
    top = cy - b
    cable = []
    for i in range(41):
        t = i / 40
        y = top - t * (top - 8 * s)
        x = cx + 22 * s * math.sin(t * math.pi * 1.2)
        cable.append((x, y))
    d.line(cable, fill=150, width=10 * s, joint="curve")

    d.polygon(outer, fill=grey)
    img.paste(30, (0, 0, W, H), body)

    # The lit button: the body's top on one side of the middle.
    half = Image.new("L", (W, H), 0)
    hd = ImageDraw.Draw(half)
    if lit == "left":
        hd.rectangle([0, 0, cx, split_y], fill=255)
    else:
        hd.rectangle([cx, 0, W, split_y], fill=255)
    img.paste(238, (0, 0, W, H), ImageChops.multiply(body, half))

    # Seams: across the body under the buttons, and down between them.
    seam = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(seam)
    sd.rectangle([0, split_y - line * 0.4, W, split_y + line * 0.4], fill=255)
    sd.rectangle([cx - line * 0.4, 0, cx + line * 0.4, split_y], fill=255)
    img.paste(grey, (0, 0, W, H), ImageChops.multiply(seam, body))

    # Scroll wheel between the buttons.
    ww, wh = 36 * s, 84 * s
    wy = split_y - 62 * s
    d.rounded_rectangle([cx - ww / 2, wy - wh / 2, cx + ww / 2, wy + wh / 2],
                        radius=ww / 2, fill=70, outline=grey, width=line * 3 // 4)

    save_png(shrink(img, (w, h)).convert("RGB"), name)


# --------------------------------------------------------------------------
# Answer panel: a dark band, darkest at the top, with a faint lighter line
# along the bottom; white 16 px answer text is drawn over it by the program.

def draw_answer_panel():
    w, h = 288, 40
    img = Image.new("L", (w, h), BLACK)
    px = img.load()
    for y in range(h):
        t = y / (h - 1)
        row = 12 + 30 * t                      # 12 at the top, 42 at the bottom
        for x in range(w):
            # Ease the band's ends towards black over the outer 36 pixels.
            edge = min(x, w - 1 - x) / 36.0
            k = 1.0 if edge >= 1 else 0.45 + 0.55 * edge * edge * (3 - 2 * edge)
            px[x, y] = int(round(row * k))
    for x in range(w):
        edge = min(x, w - 1 - x) / 60.0
        k = 1.0 if edge >= 1 else edge * edge * (3 - 2 * edge)
        px[x, h - 1] = int(round(42 + (96 - 42) * k))
        px[x, h - 2] = int(round(42 + (60 - 42) * k))
    img.convert("RGB").save(os.path.join(HERE, "answer_panel.jpg"), "JPEG",
                            quality=85, progressive=False, optimize=False,
                            subsampling=0)


def main():
    draw_title()
    draw_buttons()
    draw_notice_close()
    draw_mouse("left", "mouse_left.png")
    draw_mouse("right", "mouse_right.png")
    draw_answer_panel()


if __name__ == "__main__":
    main()

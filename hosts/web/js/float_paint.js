// Draws the floating texts on their layers' canvases (see floating_texts.js for what the page
// sends). Each text is drawn once, at full opacity, on a picture of its own when it arrives; each
// animation frame then only places the pictures, rising and fading as the stylesheet's float-up
// (or, with reduced motion, float-fade) and float-retire animations would.

import { newCanvas } from './offscreen.js';

// CSS's ease-out and ease-in.
const EASE_OUT = [0, 0, 0.58, 1];
const EASE_IN = [0.42, 0, 1, 1];
const RETIRE_MS = 180;

// The y of the cubic Bézier timing curve (0,0) (x1,y1) (x2,y2) (1,1) at x = t.
function ease([x1, y1, x2, y2], t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const at = (a, b, u) => 3 * a * u * (1 - u) ** 2 + 3 * b * u * u * (1 - u) + u ** 3;
  let low = 0;
  let high = 1;
  for (let i = 0; i < 30; i++) {
    const u = (low + high) / 2;
    if (at(x1, x2, u) < t) low = u;
    else high = u;
  }
  return at(y1, y2, (low + high) / 2);
}

// Opacity and rise (0 to 1 of the way) of a text `t` of the way through its life. The opacity
// holds, then falls to 0, each keyframe interval eased out as the animation's timing runs.
export function floatState(fadeOnly, t) {
  const hold = fadeOnly ? 0.55 : 0.65;
  const opacity = t < hold ? 1 : 1 - ease(EASE_OUT, (t - hold) / (1 - hold));
  return { opacity, rise: fadeOnly ? 0 : ease(EASE_OUT, t) };
}

export class FloatPainter {
  constructor(requestFrame) {
    this.requestFrame = requestFrame;
    this.layers = new Map();
    this.looks = new Map();
    this.scale = 1;
    this.running = false;
    this.tick = (now) => this.draw(now);
  }

  addLayer(id, canvas) {
    this.layers.set(id, { canvas, context: canvas.getContext('2d'), scale: 1, texts: new Map() });
  }

  resizeLayer({ layerSize, pixelWidth, pixelHeight, width }) {
    const layer = this.layers.get(layerSize);
    if (!layer) return;
    layer.canvas.width = pixelWidth;
    layer.canvas.height = pixelHeight;
    layer.scale = width > 0 ? pixelWidth / width : 1;
    this.start();
  }

  addLook(look) {
    this.looks.set(look.floatLook, look);
  }

  // A new text: { float: id, layer, text, x, y, width, height, clip, life, look }.
  add(message, now) {
    const layer = this.layers.get(message.layer);
    const look = this.looks.get(message.look);
    if (!layer || !look) return;
    const picture = paintText(look, message, layer.scale);
    layer.texts.set(message.float, { ...message, look, picture, born: now, retired: -1 });
    this.start();
  }

  retire(id, now) {
    for (const layer of this.layers.values()) {
      const text = layer.texts.get(id);
      if (text && text.retired < 0) text.retired = now;
    }
  }

  remove(id) {
    for (const layer of this.layers.values()) {
      if (layer.texts.delete(id)) layer.dirty = true;
    }
    this.start();
  }

  clear() {
    this.layers.clear();
    this.looks.clear();
  }

  start() {
    if (this.running) return;
    this.running = true;
    this.requestFrame(this.tick);
  }

  draw(now) {
    let moving = false;
    for (const layer of this.layers.values()) {
      if (layer.texts.size === 0 && !layer.dirty) continue;
      layer.dirty = layer.texts.size > 0;
      const { canvas, context: g, scale } = layer;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.clearRect(0, 0, canvas.width, canvas.height);
      for (const [id, text] of layer.texts) {
        const age = now - text.born;
        // The page removes a text at the end of its life; one it never removes goes anyway.
        if (age > text.life * 1000 + 1000) {
          layer.texts.delete(id);
          continue;
        }
        moving = true;
        const t = Math.min(1, age / (text.life * 1000));
        let { opacity, rise } = floatState(text.look.fadeOnly, t);
        if (text.retired >= 0) {
          opacity *= 1 - ease(EASE_IN, (now - text.retired) / RETIRE_MS);
        }
        if (opacity <= 0) continue;
        const { picture } = text;
        g.save();
        g.setTransform(scale, 0, 0, scale, 0, 0);
        const { clip } = text;
        g.beginPath();
        g.rect(clip.x, clip.y, clip.width, clip.height);
        g.clip();
        g.globalAlpha = opacity;
        const y = text.y + rise * text.look.rise;
        g.drawImage(
          picture.canvas,
          text.x - picture.margin,
          y - picture.margin,
          picture.canvas.width / scale,
          picture.canvas.height / scale,
        );
        g.restore();
      }
    }
    this.running = false;
    if (moving) this.start();
  }
}

// The text on its box (background, padding, rounded corners) with its shadows, at full opacity,
// with room around it for the shadows.
function paintText(look, { text, width, height }, scale) {
  let margin = 0;
  for (const s of look.shadows) {
    margin = Math.max(margin, Math.abs(s.x) + s.blur, Math.abs(s.y) + s.blur);
  }
  margin = Math.ceil(margin);
  const canvas = newCanvas(
    Math.max(1, Math.ceil((width + 2 * margin) * scale)),
    Math.max(1, Math.ceil((height + 2 * margin) * scale)),
  );
  const g = canvas.getContext('2d');
  g.setTransform(scale, 0, 0, scale, 0, 0);
  g.translate(margin, margin);
  if (look.background) {
    g.fillStyle = look.background;
    g.beginPath();
    g.roundRect(0, 0, width, height, look.radius);
    g.fill();
  }
  g.font = look.font;
  g.textBaseline = 'alphabetic';
  g.fillStyle = look.color;
  const x = look.padX;
  const y = look.padY + look.baseline;
  // The first shadow is on top, so they are drawn last to first, then the text itself.
  for (let i = look.shadows.length - 1; i >= 0; i--) {
    const s = look.shadows[i];
    g.shadowColor = s.color;
    g.shadowOffsetX = s.x * scale;
    g.shadowOffsetY = s.y * scale;
    g.shadowBlur = s.blur * scale;
    g.fillText(text, x, y);
  }
  g.shadowColor = 'transparent';
  g.fillText(text, x, y);
  return { canvas, margin };
}

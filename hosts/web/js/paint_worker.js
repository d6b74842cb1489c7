// Draws the bar fills and the floating texts on canvases the page hands over, in a worker of their
// own.
//
// A canvas drawn from a worker reaches the screen without the page's main thread: no paint
// invalidation, no paint and no new layer tree there, which a fill drawn by the page costs in every
// frame a bar moves, and a floating text made of page elements in every frame it rises. The page
// (paint_channel.js) sends messages, in order. For the bars (bar_fill.js):
//   { add: id, canvas }                  a bar's canvas (transferred), or the canvas element itself
//                                        when this module runs in the page (no worker available)
//   { size: id, width, height, pixelWidth, pixelHeight, look }
//                                        the canvas's laid-out size in CSS px and device pixels,
//                                        and its look (see readLook() in bar_fill.js)
//   { fills: [id, fill, id, fill, ...] } new fill amounts, 0 to 1
//   { read: id, token }                  answered with { token, row }: the canvas's middle row of
//                                        RGBA pixels, for whoever inspects the page (tests)
//   { clear: true }                      forget every canvas (and floating text)
// For the floating texts, the messages of floating_texts.js (float_paint.js draws them).
// The same module runs in the page when the browser cannot hand a canvas to a worker:
// createPainter(reply) returns the message handler.

import { filledPixels } from './bar_fill.js';
import { FloatPainter } from './float_paint.js';
import { newCanvas } from './offscreen.js';

const STRIPE = 6;

// `scope` gives the animation frames: the worker's own, or the page's window.
export function createPainter(reply, scope = self) {
  const bars = new Map();
  const frame = scope.requestAnimationFrame
    ? (callback) => scope.requestAnimationFrame(callback)
    : (callback) => setTimeout(() => callback(performance.now()), 16);
  const floats = new FloatPainter(frame);
  return (message) => {
    if (message.float !== undefined) {
      floats.add(message, performance.now());
    } else if (message.unfloat !== undefined) {
      floats.remove(message.unfloat);
    } else if (message.retire !== undefined) {
      floats.retire(message.retire, performance.now());
    } else if (message.floatLook !== undefined) {
      floats.addLook(message);
    } else if (message.layer !== undefined) {
      floats.addLayer(message.layer, message.canvas);
    } else if (message.layerSize !== undefined) {
      floats.resizeLayer(message);
    } else if (message.add !== undefined) {
      const canvas = message.canvas;
      bars.set(message.add, {
        canvas,
        context: canvas.getContext('2d'),
        full: null,
        fill: 0,
        drawn: 0,
      });
    } else if (message.size !== undefined) {
      const bar = bars.get(message.size);
      if (bar) resize(bar, message);
    } else if (message.fills) {
      const fills = message.fills;
      for (let i = 0; i < fills.length; i += 2) {
        const bar = bars.get(fills[i]);
        if (!bar) continue;
        bar.fill = fills[i + 1];
        draw(bar);
      }
    } else if (message.read !== undefined) {
      const bar = bars.get(message.read);
      const { canvas, context } = bar ?? {};
      const row =
        bar && canvas.width > 0 && canvas.height > 0
          ? context.getImageData(0, canvas.height >> 1, canvas.width, 1).data
          : new Uint8ClampedArray(0);
      reply({ token: message.token, row });
    } else if (message.clear) {
      bars.clear();
      floats.clear();
    }
  };
}

// The whole, unsqueezed look is painted once per laid-out size; each fill then copies it squeezed,
// as a scaleX(fill) of the whole image would draw it.
function resize(bar, { width, height, pixelWidth, pixelHeight, look }) {
  bar.canvas.width = pixelWidth;
  bar.canvas.height = pixelHeight;
  const laidOut = width > 0 && height > 0 && pixelWidth > 0 && pixelHeight > 0;
  bar.full = laidOut ? paintLook(look, width, height, pixelWidth, pixelHeight) : null;
  bar.drawn = -1;
  draw(bar);
}

function draw(bar) {
  const { canvas, context, full } = bar;
  const drawnWidth = full ? filledPixels(bar.fill, canvas.width) : 0;
  if (drawnWidth === bar.drawn) return;
  bar.drawn = drawnWidth;
  context.clearRect(0, 0, canvas.width, canvas.height);
  if (drawnWidth > 0) {
    context.drawImage(full, 0, 0, full.width, full.height, 0, 0, drawnWidth, canvas.height);
  }
}

// The look at full fill, in device pixels: a left-to-right gradient through `look.stops` (pairs of
// place and colour), diagonal stripes of `look.stripes` (or none) and rounded corners.
function paintLook(look, width, height, pixelWidth, pixelHeight) {
  const full = newCanvas(pixelWidth, pixelHeight);
  const g = full.getContext('2d');
  g.setTransform(pixelWidth / width, 0, 0, pixelHeight / height, 0, 0);
  g.beginPath();
  g.roundRect(0, 0, width, height, look.radius);
  g.clip();
  const gradient = g.createLinearGradient(0, 0, width, 0);
  for (const [place, colour] of look.stops) {
    try {
      gradient.addColorStop(place, colour);
    } catch {
      // Not a colour: the stop is left out rather than stopping the drawing.
    }
  }
  g.fillStyle = gradient;
  g.fillRect(0, 0, width, height);
  if (look.stripes) {
    // Bands where (x + y) / sqrt(2), the distance along the 135-degree gradient line, runs
    // through the first half of each 12 px period.
    g.fillStyle = look.stripes;
    const step = STRIPE * Math.SQRT2;
    g.beginPath();
    for (let start = 0; start < width + height; start += 2 * step) {
      g.moveTo(start, 0);
      g.lineTo(start + step, 0);
      g.lineTo(start + step - height, height);
      g.lineTo(start - height, height);
      g.closePath();
    }
    g.fill();
  }
  return full;
}

// In a worker, answer the page's messages.
if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  const handle = createPainter((answer) => self.postMessage(answer));
  self.onmessage = (event) => handle(event.data);
}

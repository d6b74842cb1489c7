// The bar fills of a page: a canvas inside each bar's image node, drawn by paint_worker.js
// through a PaintChannel.
//
// Bars move in most frames of an automated game. A new scale (or any other style) on an element
// costs the browser a style pass and a new layer tree in every such frame, and even new pixels on a
// canvas cost the page's main thread a paint pass. So the canvases are handed to a worker, which
// draws them off the main thread. The look stays the stylesheet's: the node's --bar-stops (colour
// and place pairs of a left-to-right gradient), --bar-stripes (the colour of 6 px diagonal
// stripes, or none) and border radius, squeezed to the fill amount as a scaleX(fill) of the whole
// image would draw it.

// The whole device pixels of `width` a fill amount covers: a change too small to show draws
// nothing. The page and the painter count alike, so the page sends only fills that draw.
export function filledPixels(fill, width) {
  return Math.round(Math.min(1, Math.max(0, fill)) * width);
}

// One bar as the page sees it; `node.barFill` for whoever inspects the page (tests, the browser's
// tools).
class BarFill {
  constructor(fills, id, node) {
    this.fills = fills;
    this.id = id;
    this.node = node;
    this.canvas = node.ownerDocument.createElement('canvas');
    this.canvas.className = 'bar-canvas';
    this.canvas.setAttribute('aria-hidden', 'true');
    node.append(this.canvas);
    node.barFill = this;
    // The fill amount last given, the canvas's width in device pixels (0 until laid out) and the
    // width drawn last, in device pixels.
    this.fill = 0;
    this.pixelWidth = 0;
    this.drawn = 0;
  }

  // A new fill amount, 0 to 1; sent with the next flush() when it changes a whole device pixel.
  set(fill) {
    if (fill === this.fill) return;
    this.fill = fill;
    const drawnWidth = filledPixels(fill, this.pixelWidth);
    if (drawnWidth === this.drawn) return;
    this.drawn = drawnWidth;
    this.fills.queue(this);
  }

  // The canvas's middle row of RGBA pixels as drawn, once every message before it is drawn.
  paintedRow() {
    return this.fills.read(this.id);
  }
}

export class BarFills {
  constructor(channel) {
    this.channel = channel;
    this.nextId = 1;
    // Fills waiting for flush(): pairs of id and amount.
    this.pending = [];
  }

  // Makes the canvas of a bar image node.
  add(node) {
    const bar = new BarFill(this, this.nextId++, node);
    this.channel.addCanvas({ add: bar.id }, bar.canvas);
    return bar;
  }

  // The bar's canvas was laid out at `width` x `height` CSS px, `pixelWidth` x `pixelHeight`
  // device pixels. The look is read again here: a size change is also when the stylesheet's rules
  // may differ (a bar shown in another panel).
  resize(bar, width, height, pixelWidth, pixelHeight) {
    bar.pixelWidth = width > 0 && height > 0 ? pixelWidth : 0;
    bar.drawn = filledPixels(bar.fill, bar.pixelWidth);
    const look = readLook(bar.node);
    this.channel.post({ size: bar.id, width, height, pixelWidth, pixelHeight, look });
    this.queue(bar);
  }

  queue(bar) {
    this.pending.push(bar.id, bar.fill);
  }

  // Sends the fills queued since the last flush, in one message.
  flush() {
    if (this.pending.length === 0) return;
    this.channel.post({ fills: this.pending });
    this.pending = [];
  }

  async read(id) {
    this.flush();
    return (await this.channel.request({ read: id })).row;
  }

  // Forgets every bar (the page is built again).
  clear() {
    this.pending = [];
    this.channel.post({ clear: true });
  }
}

// The node's look, as plain values a worker can take.
function readLook(node) {
  const style = getComputedStyle(node);
  const stops = [];
  for (const stop of style.getPropertyValue('--bar-stops').split(',')) {
    const text = stop.trim();
    const split = text.lastIndexOf(' ');
    if (split < 0) continue;
    const place = Number(text.slice(split + 1));
    if (place >= 0 && place <= 1) stops.push([place, text.slice(0, split).trim()]);
  }
  const stripes = style.getPropertyValue('--bar-stripes').trim();
  return {
    stops,
    stripes: stripes && stripes !== 'none' ? stripes : null,
    radius: parseFloat(style.borderTopLeftRadius) || 0,
  };
}

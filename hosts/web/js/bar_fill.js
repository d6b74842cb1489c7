// The bar fills of a page: a canvas inside each bar's image node, drawn by paint_worker.js.
//
// Bars move in most frames of an automated game. A new scale (or any other style) on an element
// costs the browser a style pass and a new layer tree in every such frame, and even new pixels on a
// canvas cost the page's main thread a paint pass. So the canvases are handed to a worker, which
// draws them off the main thread; a browser that cannot do that runs the same drawing code in the
// page. The look stays the stylesheet's: the node's --bar-stops (colour and place pairs of a
// left-to-right gradient), --bar-stripes (the colour of 6 px diagonal stripes, or none) and
// border radius, squeezed to the fill amount as a scaleX(fill) of the whole image would draw it.

const WORKER_URL = new URL('./paint_worker.js', import.meta.url);

function canPaintInWorker(view) {
  return (
    typeof view.OffscreenCanvas === 'function' &&
    'transferControlToOffscreen' in view.HTMLCanvasElement.prototype &&
    typeof view.Worker === 'function'
  );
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
    const drawnWidth = Math.round(Math.min(1, Math.max(0, fill)) * this.pixelWidth);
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
  constructor(view) {
    this.view = view;
    this.nextId = 1;
    // Fills waiting for flush(): pairs of id and amount.
    this.pending = [];
    // Answers to read(): token -> resolve.
    this.reads = new Map();
    this.nextToken = 1;
    this.transfer = canPaintInWorker(view);
    if (this.transfer) {
      const worker = new view.Worker(WORKER_URL, { type: 'module' });
      worker.onmessage = (event) => this.answer(event.data);
      this.post = (message, transfer) => worker.postMessage(message, transfer ?? []);
    } else {
      // Messages wait until the drawing code is loaded into the page.
      const waiting = [];
      this.post = (message) => waiting.push(message);
      import(WORKER_URL.href).then(({ createPainter }) => {
        const handle = createPainter((answer) => this.answer(answer));
        this.post = handle;
        for (const message of waiting) handle(message);
      });
    }
  }

  // Makes the canvas of a bar image node.
  add(node) {
    const bar = new BarFill(this, this.nextId++, node);
    const canvas = this.transfer ? bar.canvas.transferControlToOffscreen() : bar.canvas;
    this.post({ add: bar.id, canvas }, this.transfer ? [canvas] : undefined);
    return bar;
  }

  // The bar's canvas was laid out at `width` x `height` CSS px, `pixelWidth` x `pixelHeight`
  // device pixels. The look is read again here: a size change is also when the stylesheet's rules
  // may differ (a bar shown in another panel).
  resize(bar, width, height, pixelWidth, pixelHeight) {
    bar.pixelWidth = width > 0 && height > 0 ? pixelWidth : 0;
    bar.drawn = Math.round(Math.min(1, Math.max(0, bar.fill)) * bar.pixelWidth);
    const look = readLook(bar.node);
    this.post({ size: bar.id, width, height, pixelWidth, pixelHeight, look });
    this.queue(bar);
  }

  queue(bar) {
    this.pending.push(bar.id, bar.fill);
  }

  // Sends the fills queued since the last flush, in one message.
  flush() {
    if (this.pending.length === 0) return;
    this.post({ fills: this.pending });
    this.pending = [];
  }

  read(id) {
    this.flush();
    const token = this.nextToken++;
    return new Promise((resolve) => {
      this.reads.set(token, resolve);
      this.post({ read: id, token });
    });
  }

  answer({ token, row }) {
    this.reads.get(token)?.(row);
    this.reads.delete(token);
  }

  // Forgets every bar (the page is built again).
  clear() {
    this.pending = [];
    this.post({ clear: true });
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

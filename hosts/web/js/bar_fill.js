// A bar's fill, painted on a canvas inside the bar's image node.
//
// Bars move in most frames of an automated game. A new scale (or any other style) on an element
// costs the browser a style pass and a new layer tree in every such frame; new pixels on a canvas
// cost neither. The look stays the stylesheet's: the node's --bar-stops (colour and place pairs of
// a left-to-right gradient), --bar-stripes (the colour of 6 px diagonal stripes, or none) and
// border radius, squeezed to the fill amount as a scaleX(fill) of the whole image would draw it.

const STRIPE = 6;

export class BarFill {
  constructor(node) {
    this.node = node;
    this.canvas = node.ownerDocument.createElement('canvas');
    this.canvas.className = 'bar-canvas';
    this.canvas.setAttribute('aria-hidden', 'true');
    node.append(this.canvas);
    // What the node draws, for whoever inspects the page (tests, the browser's tools).
    node.barFill = this;
    this.context = this.canvas.getContext('2d');
    // The fill amount last given (drawn once the canvas has a size), the full look for the
    // canvas's size, and the width in device pixels drawn last.
    this.fill = 0;
    this.full = null;
    this.drawn = 0;
  }

  // A new fill amount, 0 to 1.
  set(fill) {
    if (fill === this.fill) return;
    this.fill = fill;
    this.draw();
  }

  // The canvas was laid out at `width` x `height` CSS px, `pixelWidth` x `pixelHeight` device
  // pixels. The whole, unsqueezed look is painted once for that size; each fill then copies it
  // squeezed. The look is read again here: a size change is also when the stylesheet's rules
  // may differ (a bar shown in another panel).
  resize(width, height, pixelWidth, pixelHeight) {
    this.canvas.width = pixelWidth;
    this.canvas.height = pixelHeight;
    const laidOut = width > 0 && height > 0;
    this.full = laidOut ? paintLook(this.node, width, height, pixelWidth, pixelHeight) : null;
    this.drawn = -1;
    this.draw();
  }

  draw() {
    const { canvas, full } = this;
    // Whole device pixels: a change too small to show draws nothing.
    const drawnWidth = full ? Math.round(Math.min(1, Math.max(0, this.fill)) * canvas.width) : 0;
    if (drawnWidth === this.drawn) return;
    this.drawn = drawnWidth;
    this.context.clearRect(0, 0, canvas.width, canvas.height);
    if (drawnWidth > 0) {
      this.context.drawImage(full, 0, 0, full.width, full.height, 0, 0, drawnWidth, canvas.height);
    }
  }
}

// The node's look at full fill on a canvas of its own, in device pixels.
function paintLook(node, width, height, pixelWidth, pixelHeight) {
  const full = node.ownerDocument.createElement('canvas');
  full.width = pixelWidth;
  full.height = pixelHeight;
  const g = full.getContext('2d');
  const look = readLook(node, g, width);
  g.setTransform(pixelWidth / width, 0, 0, pixelHeight / height, 0, 0);
  g.beginPath();
  g.roundRect(0, 0, width, height, look.radius);
  g.clip();
  g.fillStyle = look.gradient;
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

function readLook(node, context, width) {
  const style = getComputedStyle(node);
  const gradient = context.createLinearGradient(0, 0, width, 0);
  for (const stop of style.getPropertyValue('--bar-stops').split(',')) {
    const text = stop.trim();
    const split = text.lastIndexOf(' ');
    if (split < 0) continue;
    const place = Number(text.slice(split + 1));
    if (!(place >= 0 && place <= 1)) continue;
    try {
      gradient.addColorStop(place, text.slice(0, split).trim());
    } catch {
      // Not a colour: the stop is left out rather than stopping the page.
    }
  }
  const stripes = style.getPropertyValue('--bar-stripes').trim();
  return {
    gradient,
    stripes: stripes && stripes !== 'none' ? stripes : null,
    radius: parseFloat(style.borderTopLeftRadius) || 0,
  };
}

// The floating texts (copies of a template with the class "float"): drawn by paint_worker.js on a
// canvas layer over their panel (or the game), not made of page elements.
//
// A text made of elements costs the page a style pass, a layout, a paint and a new layer tree when
// it appears, and its animation costs the main thread again in the frames it rises. Here the page
// works out where a text goes and how wide it is (with a canvas's text measure, no layout), and
// the worker draws it rising and fading as the stylesheet's animations would. The look is the
// stylesheet's: the first copy of a template in a kind of place is laid out once, hidden, to read
// its font, colours, shadows, box and offset from the place the core gives, and its rise.
//
// Messages to the painter:
//   { layer: id, canvas }                     a layer's canvas, over its panel or the game
//   { layerSize: id, width, height, pixelWidth, pixelHeight }
//   { floatLook: id, font, color, shadows, background, padX, padY, radius, baseline, rise,
//     fadeOnly }                              a look, sent once
//   { float: id, layer, look, text, x, y, width, height, clip, life }
//                                             a text: its box and the area it shows in, in CSS px
//                                             in the layer, and its life in seconds
//   { retire: id }                            fade out now (crowded out by newer texts)
//   { unfloat: id }                           gone (the core destroyed it)
//
// `root.floatingTexts` (copy name -> { template, classes, text, box, retired }, box in CSS px of
// the page's viewport at the time it appeared) is there for whoever inspects the page (tests).

import { newCanvas } from './offscreen.js';

const MARGIN = 4;
const SIZE_TAG = /<size=\d+(?:\.\d+)?>|<\/size>/g;

export class FloatingTexts {
  constructor(root, channel, observer) {
    this.root = root;
    this.channel = channel;
    this.observer = observer;
    this.live = new Map();
    root.floatingTexts = this.live;
    // Layer canvases: host node -> { id, canvas }, and canvas -> id for the size observer.
    this.layers = new Map();
    this.layerOf = new Map();
    // Looks by template and kind of place, and each parent's containing block.
    this.looks = new Map();
    this.containers = new WeakMap();
    this.nextId = 1;
    this.measure = newCanvas(1, 1).getContext('2d');
    const view = root.ownerDocument.defaultView;
    this.reducedMotion = view.matchMedia?.('(prefers-reduced-motion: reduce)');
  }

  static isFloat(template) {
    return template.classList.contains('float');
  }

  has(name) {
    return this.live.has(name);
  }

  // A copy of `template` in `parent` at the core's x, y (CSS px in the parent's containing block).
  add(copy, template, parent) {
    const look = this.lookFor(template, parent);
    const host = parent.closest('.panel') ?? this.root;
    const layer = this.layerFor(host);
    const area = parent.closest('[data-kind="scrollview"], .panel') ?? this.root;
    const text = String(copy.text ?? template.textContent).replace(SIZE_TAG, '');
    this.measure.font = look.font;
    const width = this.measure.measureText(text).width + 2 * look.padX;
    const height = look.lineHeight + 2 * look.padY;
    const origin = this.containerOrigin(parent);
    let left = origin.x + copy.x + look.alignX * width;
    const top = origin.y + copy.y + look.offsetY;
    // The area the text shows in (its list, panel or the game) must not cut it off; an area too
    // small to hold it cannot help.
    const room = area.getBoundingClientRect();
    if (room.width >= width + 2 * MARGIN) {
      if (left + width > room.right - MARGIN) left = room.right - MARGIN - width;
      if (left < room.left + MARGIN) left = room.left + MARGIN;
    }
    const hostBox = host.getBoundingClientRect();
    const id = this.nextId++;
    this.channel.post({
      float: id,
      layer: layer.id,
      look: look.id,
      text,
      x: left - hostBox.left,
      y: top - hostBox.top,
      width,
      height,
      clip: {
        x: room.left - hostBox.left,
        y: room.top - hostBox.top,
        width: room.width,
        height: room.height,
      },
      life: copy.life,
    });
    const entry = {
      id,
      copyId: copy.id,
      template: copy.template,
      classes: template.className,
      parent,
      text,
      box: { left, top, width, height },
      retired: false,
    };
    this.live.set(copy.name, entry);
    this.retireCrowd(template, entry);
    return id;
  }

  // Removes the copy of that name; returns its entry.
  remove(name) {
    const entry = this.live.get(name);
    this.live.delete(name);
    this.channel.post({ unfloat: entry.id });
    return entry;
  }

  // Forgets every text and layer (the page is built again; the painter is cleared with the bars).
  clear() {
    this.live.clear();
    for (const { canvas } of this.layers.values()) {
      this.observer.unobserve(canvas);
      canvas.remove();
    }
    this.layers.clear();
    this.layerOf.clear();
    this.looks.clear();
  }

  // A template with the attribute "crowd" = N shows at most N of its copies in one place: the
  // oldest beyond that fade out at once (the core still removes them at the end of their life).
  retireCrowd(template, entry) {
    const limit = Number(template.dataset.crowd);
    if (!(limit > 0)) return;
    const same = [];
    for (const other of this.live.values()) {
      if (other.template === entry.template && other.parent === entry.parent && !other.retired) {
        same.push(other);
      }
    }
    for (let i = 0; i < same.length - limit; i++) {
      same[i].retired = true;
      this.channel.post({ retire: same[i].id });
    }
  }

  // The top left of the parent's containing block's padding box, in the viewport.
  containerOrigin(parent) {
    let container = this.containers.get(parent);
    if (!container) {
      container = parent;
      const view = parent.ownerDocument.defaultView;
      while (container !== this.root && view.getComputedStyle(container).position === 'static') {
        container = container.parentElement ?? this.root;
      }
      this.containers.set(parent, container);
    }
    const box = container.getBoundingClientRect();
    return {
      x: box.left + container.clientLeft - container.scrollLeft,
      y: box.top + container.clientTop - container.scrollTop,
    };
  }

  layerFor(host) {
    let layer = this.layers.get(host);
    if (layer) return layer;
    const canvas = host.ownerDocument.createElement('canvas');
    canvas.className = 'float-layer';
    canvas.setAttribute('aria-hidden', 'true');
    host.append(canvas);
    layer = { id: this.nextId++, canvas };
    this.layers.set(host, layer);
    this.layerOf.set(canvas, layer.id);
    this.channel.addCanvas({ layer: layer.id }, canvas);
    try {
      this.observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch {
      this.observer.observe(canvas);
    }
    return layer;
  }

  // A layer canvas was laid out; false when `canvas` is not a layer.
  resize(canvas, width, height, pixelWidth, pixelHeight) {
    const id = this.layerOf.get(canvas);
    if (id === undefined) return false;
    this.channel.post({ layerSize: id, width, height, pixelWidth, pixelHeight });
    return true;
  }

  // The stylesheet's look for copies of `template` in places like `parent`: a copy laid out once,
  // hidden and held at its first frame, then removed.
  lookFor(template, parent) {
    const key = `${template.dataset.el} ${parent.className} ${this.reducedMotion?.matches}`;
    let look = this.looks.get(key);
    if (look) return look;
    const probe = template.cloneNode(true);
    delete probe.dataset.el;
    for (const inner of probe.querySelectorAll('[data-el]')) delete inner.dataset.el;
    delete probe.dataset.active;
    probe.dataset.kind = 'group';
    probe.classList.add('floating');
    probe.style.cssText = 'left: 0; top: 0; visibility: hidden';
    const label = probe.querySelector('[data-kind="label"]') ?? probe;
    label.textContent = 'M';
    parent.append(probe);
    const view = parent.ownerDocument.defaultView;
    const box = probe.getBoundingClientRect();
    const origin = this.containerOrigin(parent);
    const outer = view.getComputedStyle(probe);
    const inner = view.getComputedStyle(label);
    const labelBox = label.getBoundingClientRect();
    this.measure.font = fontOf(inner);
    const metrics = this.measure.measureText('M');
    const padX = parseFloat(outer.paddingLeft) || 0;
    const padY = parseFloat(outer.paddingTop) || 0;
    const lineHeight = labelBox.height;
    // Where the baseline sits in the line box: the font's ascent and descent centred in it.
    const ascent = metrics.fontBoundingBoxAscent ?? lineHeight * 0.8;
    const descent = metrics.fontBoundingBoxDescent ?? lineHeight * 0.2;
    look = {
      id: this.nextId++,
      font: fontOf(inner),
      color: inner.color,
      shadows: parseShadows(inner.textShadow),
      background: isClear(outer.backgroundColor) ? null : outer.backgroundColor,
      padX,
      padY,
      radius: parseFloat(outer.borderTopLeftRadius) || 0,
      lineHeight,
      baseline: (lineHeight - ascent - descent) / 2 + ascent,
      // The stylesheet moves some texts by a share of their width (centred, or right-aligned).
      alignX: box.width > 0 ? Math.round(((box.left - origin.x) / box.width) * 2) / 2 : 0,
      offsetY: box.top - origin.y,
      rise: parseFloat(outer.getPropertyValue('--rise')) || -56,
    };
    probe.remove();
    this.looks.set(key, look);
    this.channel.post({
      floatLook: look.id,
      font: look.font,
      color: look.color,
      shadows: look.shadows,
      background: look.background,
      padX,
      padY,
      radius: look.radius,
      baseline: look.baseline,
      rise: look.rise,
      // Without motion a text only fades, where it appeared.
      fadeOnly: Boolean(this.reducedMotion?.matches),
    });
    return look;
  }
}

function fontOf(style) {
  return `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
}

function isClear(colour) {
  return colour === 'transparent' || /rgba\(.*,\s*0\)$/.test(colour);
}

// "rgb(11, 42, 18) 0px 2px 0px, rgba(0, 0, 0, 0.6) 0px 0px 8px" -> [{ color, x, y, blur }].
export function parseShadows(text) {
  if (!text || text === 'none') return [];
  const shadows = [];
  for (const part of text.split(/,(?![^(]*\))/)) {
    const colour = /(rgba?\([^)]*\)|#[0-9a-f]+|[a-z]+)/i.exec(part);
    const lengths = part
      .replace(colour?.[0] ?? '', '')
      .trim()
      .split(/\s+/)
      .map(parseFloat)
      .filter((n) => !Number.isNaN(n));
    if (!colour || lengths.length < 2) continue;
    shadows.push({ color: colour[0], x: lengths[0], y: lengths[1], blur: lengths[2] ?? 0 });
  }
  return shadows;
}

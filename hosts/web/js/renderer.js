// Draws the core's element tree as DOM and patches it with each frame's changes.
//
// The renderer holds no game state: it turns element properties into attributes, classes, text
// and CSS variables, and the stylesheet decides how they look. Every element's node carries
// data-el="<name>" and data-kind="<kind>"; its classes are the element's `style`. An element that
// names a `target` sits over it: follow() keeps it there.
//
// Change lists name elements by their number (`id`, from the tree and from each created copy);
// a name works too. Applying a frame makes no garbage of its own beyond the parsed JSON and the
// values it writes.

import { BarFills } from './bar_fill.js';
import { FloatingTexts } from './floating_texts.js';
import { PaintChannel } from './paint_channel.js';
import { drawChart } from './chart.js';

const TAGS = { button: 'button' };
// The longest a slice of building in idle time runs, in ms.
const IDLE_SLICE_MS = 5;
// A slice of the first build: at most this many nodes, or this many ms.
const SLICE_NODES = 12;
const SLICE_MS = 3;

export class Renderer {
  constructor(root) {
    this.root = root;
    this.nodes = new Map();
    // Element number -> node, and node -> number (so a destroyed node leaves both maps).
    this.byId = new Map();
    this.idOf = new WeakMap();
    // Scroll positions wait until the frame's other changes are in: a panel shown in the same
    // frame must be displayed before its list can scroll. Pairs of bar node and value.
    this.pendingScrolls = [];
    // Labels whose text changed and must keep to one line ("fit-line").
    this.pendingFits = new Set();
    // Nodes that sit over a target: node -> { target, place, showing, focused }.
    this.followers = new Map();
    // The canvas of every bar fill (node -> its BarFill), sized as the browser lays it out and
    // drawn off the main thread.
    const view = root.ownerDocument.defaultView;
    this.paint = new PaintChannel(view);
    this.barFills = new BarFills(this.paint);
    this.bars = new Map();
    this.barSizes = new view.ResizeObserver((entries) => this.resizeCanvases(entries));
    // The floating texts, drawn on layers over their panels; copy numbers -> names.
    this.floats = new FloatingTexts(root, this.paint, this.barSizes);
    this.floatNames = new Map();
    // Bar fills not drawn yet (node -> fill), whether they waited a frame already, and whether
    // the frame being applied writes anything else. See holdFills().
    this.heldFills = new Map();
    this.fillsWaited = false;
    this.frameWrites = false;
    // Hidden nodes whose inside is not built yet: node -> { elements (descriptions in tree
    // order), next (the first not built) }; and each waiting element's number and name ->
    // { element, under (the hidden node) }, where a change to it is kept until it is built.
    this.waiting = new Map();
    this.unbuilt = new Map();
    // Whether the page may have moved under the followers since follow() last placed them,
    // besides a frame that wrote something: a resize, a scroll, an animation or a transition.
    this.mayHaveMoved = true;
    const moved = () => {
      this.mayHaveMoved = true;
    };
    for (const type of ['resize', 'scroll', 'animationstart', 'animationend', 'transitionend']) {
      view.addEventListener(type, moved, { capture: true, passive: true });
    }
  }

  // Replaces everything under the root with the tree of ss_tree(). What shows is built now; the
  // inside of each hidden element (closed panels: most of the page) waits until it first shows,
  // or until the browser is idle (buildWhenIdle()), so that the start is not one long task.
  build(treeJson) {
    const elements = this.startBuild(treeJson);
    for (const element of elements) this.place(element, null);
    this.finishBuild();
  }

  // The same in slices of a few elements, each slice's style worked out in a task of its own,
  // with `nextTask()` (a promise) between them: the first style of an element with an SVG
  // picture builds the picture's document, a few milliseconds each, and a page's first frame
  // holds a score of them. Until it resolves the page must not be shown.
  async buildInSlices(treeJson, nextTask) {
    const elements = this.startBuild(treeJson);
    const view = this.root.ownerDocument.defaultView;
    let built = 0;
    let sliceStart = performance.now();
    for (const element of elements) {
      const before = this.nodes.size;
      this.place(element, null);
      if (this.nodes.size !== before) built++;
      if (built >= SLICE_NODES || performance.now() - sliceStart > SLICE_MS) {
        // Forces the style (not the layout) of what is in so far.
        view.getComputedStyle(this.root).display;
        await nextTask();
        built = 0;
        sliceStart = performance.now();
      }
    }
    view.getComputedStyle(this.root).display;
    await nextTask();
    this.finishBuild();
  }

  startBuild(treeJson) {
    const { elements } = JSON.parse(treeJson);
    this.root.replaceChildren();
    this.barSizes.disconnect();
    this.barFills.clear();
    this.bars.clear();
    this.floats.clear();
    this.floatNames.clear();
    this.nodes.clear();
    this.byId.clear();
    this.followers.clear();
    this.waiting.clear();
    this.unbuilt.clear();
    return elements;
  }

  finishBuild() {
    this.drawFills();
    this.flushScrolls();
    this.fitLines();
    this.follow();
  }

  // Builds the element's node, or has it wait under the hidden node it is inside of (`open` is
  // the hidden node whose inside is being built now).
  place(element, open) {
    const parentKey = element.parent;
    if (parentKey !== null && parentKey !== undefined) {
      const waitingParent = this.unbuilt.get(parentKey);
      if (waitingParent) {
        this.wait(element, waitingParent.under);
        return;
      }
      const parent = this.nodes.get(parentKey);
      if (parent && parent !== open && this.waiting.has(parent)) {
        this.wait(element, parent);
        return;
      }
    }
    this.makeNode(element);
  }

  wait(element, under) {
    this.waiting.get(under).elements.push(element);
    const entry = { element, under };
    this.unbuilt.set(element.name, entry);
    if (element.id !== undefined) this.unbuilt.set(element.id, entry);
  }

  makeNode(element) {
    const node = this.root.ownerDocument.createElement(TAGS[element.kind] ?? 'div');
    if (element.kind === 'button') node.type = 'button';
    node.dataset.el = element.name;
    node.dataset.kind = element.kind;
    if (element.style) node.className = element.style;
    if (node.classList.contains('bar-fill')) this.addBarFill(node);
    this.nodes.set(element.name, node);
    if (element.id !== undefined) this.setId(node, element.id);
    this.parentNode(element.parent).append(node);
    this.patch(node, element);
    if (element.target) {
      const follower = { target: element.target, place: '', showing: false, focused: false };
      this.followers.set(node, follower);
    }
    if (isHidden(node)) this.waiting.set(node, { elements: [], next: 0 });
    return node;
  }

  // Builds what waits inside a hidden node, in tree order, until `deadline` (performance.now()
  // time) if one is given; true once all of it is built.
  buildInside(node, deadline = Infinity) {
    const inside = this.waiting.get(node);
    if (!inside) return true;
    const { elements } = inside;
    while (inside.next < elements.length) {
      if (deadline !== Infinity && performance.now() > deadline) return false;
      const element = elements[inside.next];
      elements[inside.next++] = null;
      this.unbuilt.delete(element.name);
      if (element.id !== undefined) this.unbuilt.delete(element.id);
      this.place(element, node);
    }
    this.waiting.delete(node);
    return true;
  }

  // A change to an element not built yet goes into its description (the core writes each
  // property whole), to be applied when it is built.
  keepChange(key, change) {
    const entry = this.unbuilt.get(key);
    if (entry) Object.assign(entry.element, change);
  }

  // Builds everything inside a node, hidden parts included (a template about to be copied).
  buildAllInside(node) {
    this.buildInside(node);
    for (let more = true; more;) {
      more = false;
      for (const hidden of this.waiting.keys()) {
        if (node.contains(hidden)) {
          this.buildInside(hidden);
          more = true;
        }
      }
    }
  }

  // The node of an element built now if it was waiting (a copy's template or parent).
  buildNow(key) {
    for (let entry = this.unbuilt.get(key); entry; entry = this.unbuilt.get(key)) {
      this.buildInside(entry.under);
    }
    return typeof key === 'number' ? this.byId.get(key) : this.nodes.get(key);
  }

  // Builds the rest of the page in the browser's idle time, a few milliseconds at a time, so
  // that a panel is usually ready before it is first opened.
  buildWhenIdle() {
    const view = this.root.ownerDocument.defaultView;
    const later = view.requestIdleCallback
      ? (step) => view.requestIdleCallback(step, { timeout: 1000 })
      : (step) => view.setTimeout(() => step({ timeRemaining: () => IDLE_SLICE_MS }), 50);
    const step = (idle) => {
      const deadline =
        performance.now() + Math.max(1, Math.min(IDLE_SLICE_MS, idle.timeRemaining()));
      for (const node of this.waiting.keys()) {
        if (!this.buildInside(node, deadline)) break;
      }
      this.flushScrolls();
      if (this.pendingFits.size) this.fitLines();
      if (this.waiting.size) later(step);
    };
    if (this.waiting.size) later(step);
  }

  // Applies one frame's ss_frame() result; an empty string changes nothing but may draw the bar
  // fills held back from the frame before. Call follow() after it.
  apply(changesJson) {
    this.frameWrites = false;
    if (!changesJson) {
      this.holdFills();
      return;
    }
    const changes = JSON.parse(changesJson);
    const { created, changed, destroyed } = changes;
    // Copies first, so that a change to a copy made in the same frame finds its node.
    if (created) for (let i = 0; i < created.length; i++) this.createCopy(created[i]);
    if (changed) {
      for (let i = 0; i < changed.length; i++) {
        const element = changed[i];
        const key = element.id ?? element.name;
        const node = this.byId.get(key) ?? this.nodes.get(key);
        if (node) this.patch(node, element);
        else this.keepChange(key, element);
      }
    }
    if (destroyed) for (let i = 0; i < destroyed.length; i++) this.destroy(destroyed[i]);
    this.holdFills();
    this.flushScrolls();
    if (this.pendingFits.size) this.fitLines();
  }

  // Each bar refreshes its fill every other frame, on a beat of its own, so drawn as they come
  // some fill would change in every frame, and every frame would pay the browser's whole
  // rendering pass for it. A frame whose only writes are fills holds them back one frame; they
  // are drawn with the next frame's, or with any other write: the bars keep their rate and are at
  // most one frame late, and half the frames draw nothing.
  holdFills() {
    if (this.heldFills.size === 0) return;
    if (this.frameWrites || this.fillsWaited) this.drawFills();
    else this.fillsWaited = true;
  }

  drawFills() {
    for (const [node, fill] of this.heldFills) this.bars.get(node)?.set(fill);
    this.heldFills.clear();
    this.fillsWaited = false;
    this.barFills.flush();
  }

  addBarFill(node) {
    const bar = this.barFills.add(node);
    this.bars.set(node, bar);
    try {
      this.barSizes.observe(bar.canvas, { box: 'device-pixel-content-box' });
    } catch {
      // A browser without that box (WebKit) reports CSS px; resizeBars() scales them.
      this.barSizes.observe(bar.canvas);
    }
  }

  // A canvas's pixels follow its laid-out size (a hidden bar has none until it shows).
  resizeCanvases(entries) {
    for (const entry of entries) {
      const pixels = entry.devicePixelContentBoxSize?.[0];
      const box = entry.contentBoxSize[0];
      const scale = entry.target.ownerDocument.defaultView.devicePixelRatio;
      const size = [
        box.inlineSize,
        box.blockSize,
        pixels ? pixels.inlineSize : Math.round(box.inlineSize * scale),
        pixels ? pixels.blockSize : Math.round(box.blockSize * scale),
      ];
      if (this.floats.resize(entry.target, ...size)) continue;
      const bar = this.bars.get(entry.target.parentElement);
      if (bar) this.barFills.resize(bar, ...size);
    }
    this.barFills.flush();
  }

  // Places every displayed follower over its target's border box, in CSS px inside the follower's
  // containing box: --target-left, --target-top, --target-width, --target-height, and data-side
  // "below" for a target in the upper half of that box, "above" otherwise. A target that is not
  // displayed, or that something else covers, hides its follower (data-placed="false"). A
  // follower with the class `take-focus` hands the keyboard focus to its first button when it
  // appears. Call it after every frame: it looks again only when the frame wrote something or
  // the page may have moved (mayHaveMoved), so a page standing still under a highlight asks for
  // no layout and no hit test. A hidden follower costs nothing.
  follow() {
    if (!this.frameWrites && !this.mayHaveMoved) return;
    this.mayHaveMoved = false;
    for (const [node, state] of this.followers) {
      // The attribute test is cheap and covers the hidden tutorial; the box test also covers a
      // page that is not displayed yet (loading).
      if (
        node.closest('[data-active="false"], [data-shown="false"]') ||
        node.getClientRects().length === 0
      ) {
        state.showing = false;
        continue;
      }
      const target = this.nodes.get(state.target);
      const box = target?.getClientRects().length ? target.getBoundingClientRect() : null;
      const container = node.offsetParent ?? this.root;
      const origin = container.getBoundingClientRect();
      if (!box || this.covered(target, box, node)) {
        node.dataset.placed = 'false';
      } else {
        const left = box.left - origin.left - container.clientLeft;
        const top = box.top - origin.top - container.clientTop;
        const place = `${left} ${top} ${box.width} ${box.height}`;
        if (place !== state.place) {
          state.place = place;
          node.style.setProperty('--target-left', `${left}px`);
          node.style.setProperty('--target-top', `${top}px`);
          node.style.setProperty('--target-width', `${box.width}px`);
          node.style.setProperty('--target-height', `${box.height}px`);
          node.dataset.side = top + box.height / 2 < container.clientHeight / 2 ? 'below' : 'above';
        }
        delete node.dataset.placed;
      }
      if (!state.showing) {
        state.showing = true;
        state.focused = !node.classList.contains('take-focus');
      }
      // Until the focus has landed once: a page still hidden while loading refuses it.
      if (!state.focused) {
        const button = node.querySelector('[data-kind="button"]');
        button?.focus({ preventScroll: true });
        state.focused = !button || node.ownerDocument.activeElement === button;
        // Try again next frame.
        if (!state.focused) this.mayHaveMoved = true;
      }
    }
  }

  // Whether something else (a panel opened over it) is on top of the target's middle, leaving
  // out the follower itself; a highlight there would hide and block what the player looks at.
  covered(target, box, follower) {
    const x = box.left + box.width / 2;
    const y = box.top + box.height / 2;
    const doc = this.root.ownerDocument;
    const top = doc.elementsFromPoint(x, y).find((hit) => !follower.contains(hit));
    return top !== undefined && !target.contains(top);
  }

  node(name) {
    return this.nodes.get(name) ?? null;
  }

  // The node of an element number or name, built now if it was waiting.
  find(key) {
    const node = typeof key === 'number' ? this.byId.get(key) : this.nodes.get(key);
    return node ?? this.buildNow(key) ?? null;
  }

  setId(node, id) {
    this.byId.set(id, node);
    this.idOf.set(node, id);
  }

  // The element's layout rectangle: position of its border box inside the parent's padding box
  // (scrolled content included), x right and y down, and its width, in CSS px.
  rectOf(name) {
    const node = this.nodes.get(name);
    if (!node || !node.parentElement) return { x: 0, y: 0, width: 0 };
    const parent = node.parentElement;
    const box = node.getBoundingClientRect();
    const parentBox = parent.getBoundingClientRect();
    return {
      x: box.left - parentBox.left - parent.clientLeft + parent.scrollLeft,
      y: box.top - parentBox.top - parent.clientTop + parent.scrollTop,
      width: box.width,
    };
  }

  parentNode(parent) {
    return (parent !== null && parent !== undefined && this.find(parent)) || this.root;
  }

  patch(node, element) {
    const kind = node.dataset.kind;
    // Whether this writes anything but a bar's fill (see holdFills()).
    for (const key in element) {
      if (key !== 'fill' && key !== 'id' && key !== 'name') {
        this.frameWrites = true;
        break;
      }
    }
    if ('text' in element) {
      setRichText(node, element.text);
      if (node.classList.contains('fit-line')) this.pendingFits.add(node);
    }
    if ('color' in element) {
      const css = cssColor(element.color);
      if (kind === 'button') {
        // The image colour tints the button's own background (multiplied: white keeps it).
        node.style.setProperty('--tint', css);
      } else if (isWhite(element.color)) {
        node.style.removeProperty('color');
      } else {
        node.style.color = css;
      }
    }
    if ('active' in element) toggleFlag(node, 'active', element.active);
    if ('shown' in element) toggleFlag(node, 'shown', element.shown);
    if ('vertical' in element) toggleFlag(node, 'vertical', element.vertical);
    // A hidden node that shows builds what waits inside it.
    if (('shown' in element || 'active' in element) && !isHidden(node)) this.buildInside(node);
    if ('attrs' in element) {
      setAttributes(node, element.attrs);
      if (node.classList.contains('line-chart')) drawChart(node);
    }
    if ('fill' in element) {
      // A bar's fill is painted on its canvas (bar_fill.js), after holdFills() decides when.
      if (this.bars.has(node)) this.heldFills.set(node, element.fill);
      else {
        node.style.setProperty('--fill', String(element.fill));
        this.frameWrites = true;
      }
    }
    if ('value' in element) {
      node.style.setProperty('--value', String(element.value));
      this.pendingScrolls.push(node, element.value);
    }
  }

  // Shrinks the font of every "fit-line" label (all of them when the page was resized) until its
  // text fits its width; a label that fits keeps the stylesheet's size.
  fitLines(all = false) {
    const nodes = all ? this.root.querySelectorAll('.fit-line') : this.pendingFits;
    for (const node of nodes) {
      node.style.fontSize = '';
      for (let i = 0; i < 3 && node.scrollWidth > node.clientWidth + 0.5; i++) {
        const size = parseFloat(getComputedStyle(node).fontSize);
        node.style.fontSize = `${Math.max(10, (size * node.clientWidth) / node.scrollWidth - 0.5)}px`;
      }
    }
    this.pendingFits.clear();
  }

  // A scroll bar moves the scroll view beside it: 1 shows the top, 0 the bottom.
  flushScrolls() {
    const pending = this.pendingScrolls;
    for (let i = 0; i < pending.length; i += 2) {
      const bar = pending[i];
      const value = pending[i + 1];
      const view = bar.parentElement?.querySelector(':scope > [data-kind="scrollview"]');
      if (view) view.scrollTop = (1 - value) * Math.max(0, view.scrollHeight - view.clientHeight);
    }
    pending.length = 0;
  }

  createCopy(copy) {
    const template = this.find(copy.template);
    if (!template) return;
    this.frameWrites = true;
    // A copy made during start-up is already in the tree the page was built from.
    this.destroy(copy.name);
    this.buildAllInside(template);
    if (FloatingTexts.isFloat(template)) {
      this.floats.add(copy, template, this.parentNode(copy.parent));
      this.floatNames.set(copy.id, copy.name);
      return;
    }
    const node = template.cloneNode(true);
    // The core names a copy's descendants "<copy>/<child>" down the tree.
    const rename = (clone, name) => {
      clone.dataset.el = name;
      this.nodes.set(name, clone);
      for (const child of clone.children) {
        if (child.dataset.el) rename(child, `${name}/${child.dataset.el}`);
      }
    };
    rename(node, copy.name);
    // The core numbers a copy and its descendants in the same order, parents first.
    if (copy.id !== undefined) {
      this.setId(node, copy.id);
      let next = copy.id + 1;
      for (const inner of node.querySelectorAll('[data-el]')) this.setId(inner, next++);
    }
    // A copy is a plain, active element, whatever its template is.
    node.dataset.kind = 'group';
    delete node.dataset.active;
    node.dataset.copyOf = copy.template;
    node.classList.add('floating');
    node.style.left = `${copy.x}px`;
    node.style.top = `${copy.y}px`;
    node.style.setProperty('--life', `${copy.life}s`);
    if ('text' in copy) {
      setRichText(node.querySelector('[data-kind="label"]') ?? node, copy.text);
    }
    this.parentNode(copy.parent).append(node);
  }

  destroy(key) {
    const floatName = typeof key === 'number' ? this.floatNames.get(key) : key;
    if (this.floats.has(floatName)) {
      this.frameWrites = true;
      this.floatNames.delete(this.floats.remove(floatName).copyId);
      return;
    }
    const node = this.find(key);
    if (!node) return;
    this.frameWrites = true;
    for (const inner of node.querySelectorAll('[data-el]')) this.forget(inner);
    this.forget(node);
    node.remove();
  }

  forget(node) {
    this.nodes.delete(node.dataset.el);
    const id = this.idOf.get(node);
    if (id !== undefined && this.byId.get(id) === node) this.byId.delete(id);
  }
}

// The core's element attributes, written whole each time: "role", "tabindex" and "aria-*" are the
// node's own attributes (how assistive technology reads it), every other one is data-<key> for the
// stylesheet. An attribute the new set lacks is removed.
function setAttributes(node, attrs) {
  const domName = (key) =>
    key === 'role' || key === 'tabindex' || key.startsWith('aria-') ? key : `data-${key}`;
  const names = Object.keys(attrs).map(domName);
  for (const old of (node.dataset.attrs ?? '').split(' ')) {
    if (old && !names.includes(old)) node.removeAttribute(old);
  }
  for (const [key, value] of Object.entries(attrs)) node.setAttribute(domName(key), value);
  if (names.length) node.dataset.attrs = names.join(' ');
  else delete node.dataset.attrs;
}

// Whether the stylesheet hides the node and all inside it.
function isHidden(node) {
  return node.dataset.shown === 'false' || node.dataset.active === 'false';
}

// Element flags default to true; only a false one is written, as data-<flag>="false".
function toggleFlag(node, flag, on) {
  if (on) delete node.dataset[flag];
  else node.dataset[flag] = 'false';
}

function cssColor([r, g, b, a]) {
  const channel = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  return `rgb(${channel(r)} ${channel(g)} ${channel(b)} / ${Math.min(1, Math.max(0, a))})`;
}

function isWhite([r, g, b, a]) {
  return r >= 1 && g >= 1 && b >= 1 && a >= 1;
}

const SIZE_TAG = /<size=(\d+(?:\.\d+)?)>|<\/size>/g;

// Sets a label's text. "<size=N>…</size>" becomes a span of font size N (in units of
// --rich-size-unit); every other character is text, never markup. An unmatched closing tag stays
// as text; an unclosed opening tag runs to the end.
export function setRichText(node, text) {
  if (!text.includes('<') && setPlainText(node, text)) return;
  const doc = node.ownerDocument;
  const top = doc.createDocumentFragment();
  const stack = [top];
  let last = 0;
  for (const match of text.matchAll(SIZE_TAG)) {
    const before = text.slice(last, match.index);
    if (before) stack.at(-1).append(before);
    last = match.index + match[0].length;
    if (match[1] !== undefined) {
      const span = doc.createElement('span');
      span.className = 'rich-size';
      span.style.fontSize = `calc(var(--rich-size-unit, 1px) * ${Number(match[1])})`;
      stack.at(-1).append(span);
      stack.push(span);
    } else if (stack.length > 1) {
      stack.pop();
    } else {
      stack.at(-1).append(match[0]);
    }
  }
  if (last < text.length) stack.at(-1).append(text.slice(last));
  // A label's own text sits beside any child elements it has; only the text part is replaced.
  for (const child of [...node.childNodes]) {
    if (child.nodeType === 3 || (child.nodeType === 1 && child.classList.contains('rich-size'))) {
      child.remove();
    }
  }
  node.prepend(top);
}

// A text without tags goes into the label's one text node, changing its characters in place: the
// browser then restyles nothing and lays out only the text, where new nodes would be restyled and
// built into its layout tree. False when the label's own text is not a single text node (none, or
// text with size spans), which the general path rebuilds.
function setPlainText(node, text) {
  let own = null;
  for (let child = node.firstChild; child; child = child.nextSibling) {
    if (child.nodeType === 3) {
      if (own) return false;
      own = child;
    } else if (child.nodeType === 1 && child.classList.contains('rich-size')) return false;
  }
  if (!own) return false;
  // An empty label holds no text node, so the stylesheet's :empty sees it as empty.
  if (!text) own.remove();
  else if (own.data !== text) own.data = text;
  return true;
}

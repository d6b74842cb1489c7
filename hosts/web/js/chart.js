// Draws a line chart from its element's data attributes, all computed by the core:
//   data-points  "x,y x,y …"   the line, 0..1000 each, y up
//   data-marks   "x x …"       vertical marks (Prestiges)
//   data-yticks  "at:label;…"  horizontal grid lines with their labels
//   data-xticks  "at:label;…"  labels under the plot
//   data-scale   "log" | "linear" (for the stylesheet and tests)
// The page formats nothing: labels arrive as text. The plot is an SVG scaled to the box; the
// labels are HTML laid over it, so they keep their size at any width.

const SVG = 'http://www.w3.org/2000/svg';
const SIZE = 1000;

function ticks(text) {
  if (!text) return [];
  return text.split(';').map((entry) => {
    const colon = entry.indexOf(':');
    return { at: Number(entry.slice(0, colon)), label: entry.slice(colon + 1) };
  });
}

function svgElement(doc, name, attrs) {
  const node = doc.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attrs)) node.setAttribute(key, value);
  return node;
}

// A tick's label, placed along the box's side (`bottom` for the y axis, `left` for the x axis) at
// the tick's place, 0..1000 of the plot.
function tickLabel(doc, className, side, tick) {
  const label = doc.createElement('span');
  label.className = className;
  label.style[side] = `${tick.at / 10}%`;
  label.textContent = tick.label;
  return label;
}

export function drawChart(node) {
  const doc = node.ownerDocument;
  const data = node.dataset;
  const svg = svgElement(doc, 'svg', {
    class: 'chart-plot',
    viewBox: `0 0 ${SIZE} ${SIZE}`,
    preserveAspectRatio: 'none',
    'aria-hidden': 'true',
  });
  const labels = doc.createElement('div');
  labels.className = 'chart-labels';
  labels.setAttribute('aria-hidden', 'true');

  for (const tick of ticks(data.yticks)) {
    const y = SIZE - tick.at;
    svg.append(svgElement(doc, 'line', { class: 'chart-grid', x1: 0, x2: SIZE, y1: y, y2: y }));
    labels.append(tickLabel(doc, 'chart-ytick', 'bottom', tick));
  }
  for (const x of (data.marks ?? '').split(' ').filter(Boolean)) {
    svg.append(svgElement(doc, 'line', { class: 'chart-mark', x1: x, x2: x, y1: 0, y2: SIZE }));
  }
  const points = (data.points ?? '')
    .split(' ')
    .filter(Boolean)
    .map((pair) => {
      const [x, y] = pair.split(',');
      return `${x},${SIZE - Number(y)}`;
    });
  if (points.length) {
    svg.append(svgElement(doc, 'polyline', { class: 'chart-line', points: points.join(' ') }));
  }
  for (const tick of ticks(data.xticks)) labels.append(tickLabel(doc, 'chart-xtick', 'left', tick));
  node.replaceChildren(svg, labels);
}

// A canvas off the page: a worker has no document, and a page old enough to draw without a worker
// may lack OffscreenCanvas.
export function newCanvas(width, height) {
  if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(width, height);
  return Object.assign(document.createElement('canvas'), { width, height });
}

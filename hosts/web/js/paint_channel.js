// The page's line to paint_worker.js, which draws the bar fills and the floating texts on canvases
// the page hands over, off the main thread. A browser that cannot hand a canvas to a worker runs
// the same module in the page, on the canvases themselves.
//
// The worker's code comes bundled in this script (the build defines PAINT_WORKER_SOURCE) and runs
// from a blob, so the page fetches no file for it.

/* global PAINT_WORKER_SOURCE */
let workerUrl = null;
function paintWorkerUrl() {
  workerUrl ??= URL.createObjectURL(new Blob([PAINT_WORKER_SOURCE], { type: 'text/javascript' }));
  return workerUrl;
}

function canPaintInWorker(view) {
  return (
    typeof view.OffscreenCanvas === 'function' &&
    'transferControlToOffscreen' in view.HTMLCanvasElement.prototype &&
    typeof view.Worker === 'function'
  );
}

export class PaintChannel {
  constructor(view) {
    // Answers to request(): token -> resolve.
    this.answers = new Map();
    this.nextToken = 1;
    this.inWorker = canPaintInWorker(view);
    if (this.inWorker) {
      const worker = new view.Worker(paintWorkerUrl(), { type: 'module' });
      worker.onmessage = (event) => this.answer(event.data);
      this.send = (message, transfer) => worker.postMessage(message, transfer ?? []);
    } else {
      // Messages wait until the drawing code is loaded into the page.
      const waiting = [];
      this.send = (message) => waiting.push(message);
      import(paintWorkerUrl()).then(({ createPainter }) => {
        const handle = createPainter((answer) => this.answer(answer), view);
        this.send = handle;
        for (const message of waiting) handle(message);
      });
    }
  }

  // Hands a canvas element to the painter (transferred to the worker) in a message.
  addCanvas(message, canvas) {
    if (this.inWorker) {
      const offscreen = canvas.transferControlToOffscreen();
      this.send({ ...message, canvas: offscreen }, [offscreen]);
    } else {
      this.send({ ...message, canvas });
    }
  }

  post(message) {
    this.send(message);
  }

  // A message the painter answers, once every message before it is handled.
  request(message) {
    const token = this.nextToken++;
    return new Promise((resolve) => {
      this.answers.set(token, resolve);
      this.send({ ...message, token });
    });
  }

  answer({ token, ...answer }) {
    this.answers.get(token)?.(answer);
    this.answers.delete(token);
  }
}

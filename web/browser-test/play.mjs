// Playing the page as a person would, shared by the browser tests: touches through the DevTools
// protocol (as a finger would) aimed at the automation's named targets, in real time; the
// automation's own script steps played that way; expectations polled until they hold; and a
// tally of checks. Each touch change waits for a frame of the game (a loaded machine draws
// slowly: a press and its release must still reach the game in frames of their own).
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));
// Two animation frames: the game's frame (itself an animation frame) has run in between.
export const nextFrame = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

const kExpectTimeoutMs = 20000;
// The purse, which the home keeps paying into while time runs, is not held to the headless
// run's exact sums.
const kTimeDependent = new Set(['purse']);

export class Checks {
  constructor() { this.failures = 0; this.passes = 0; }
  check(ok, what, detail = '') {
    if (ok) this.passes++; else this.failures++;
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${!ok && detail ? `: ${detail}` : ''}`);
    return ok;
  }
  summary() {
    console.log(`${this.passes} passed, ${this.failures} failed`);
    return this.failures ? 1 : 0;
  }
}

export async function locate(page, name, gesture) {
  const at = await page.evaluate((n, g) => gridsiege.locate(n, g), name, gesture);
  if (at.error) throw new Error(`locate ${name} (${gesture}): ${at.error}`);
  return { x: at.clientX, y: at.clientY };
}

// The finger: one touch point, moved as the script's press / move / release say.
export class Finger {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; this.at = null; }
  async send(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await nextFrame(this.page);
  }
  async press(name) {
    this.at = await locate(this.page, name, 'press');
    await this.send('touchStart', [this.at]);
  }
  async move(name, seconds) {
    const to = await locate(this.page, name, 'move');
    const steps = Math.max(1, Math.round(seconds * 30));
    const from = this.at;
    const start = Date.now();
    for (let i = 1; i <= steps; i++) {
      this.at = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
      await this.send('touchMove', [this.at]);
      await sleep(start + seconds * 1000 * i / steps - Date.now());
    }
  }
  async release(name) {
    const to = await locate(this.page, name, 'release');
    if (to.x !== this.at.x || to.y !== this.at.y) {
      this.at = to;
      await this.send('touchMove', [to]);
    }
    await this.send('touchEnd', []);
    this.at = null;
  }
  async tap(name) {
    await this.press(name);
    await this.send('touchEnd', []);
    this.at = null;
  }
}

export async function expectEventually(page, expectation, timeoutMs = kExpectTimeoutMs) {
  const deadline = Date.now() + timeoutMs;
  let answer;
  do {
    answer = await page.evaluate((e) => gridsiege.step({ expect: e }), expectation);
    if (answer.ok) return answer;
    await sleep(50);
  } while (Date.now() < deadline);
  return answer;
}

// Plays an automation script's steps by touch; '' when every expectation came true, else what
// did not.
export async function playSteps(page, cdp, steps) {
  const finger = new Finger(page, cdp);
  for (const step of steps) {
    if ('wait' in step) await sleep(step.wait * 1000);
    else if ('press' in step) await finger.press(step.press);
    else if ('move' in step) await finger.move(step.move, step.seconds || 0);
    else if ('release' in step) await finger.release(step.release);
    else if ('tap' in step) await finger.tap(step.tap);
    else if ('expect' in step) {
      if (kTimeDependent.has(step.expect.path)) continue;
      const answer = await expectEventually(page, step.expect);
      if (!answer.ok) return `${step.expect.path} never became ${JSON.stringify(step.expect.equals)}: ${answer.error}`;
    } else {
      return `the browser test does not play ${JSON.stringify(step)}`;
    }
  }
  return '';
}

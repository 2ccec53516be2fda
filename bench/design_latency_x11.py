#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time the first Design of a project in the desktop program on a real X display.

Starts Xvfb (1280 x 800 x 24) with a window manager, starts kirvos on the project with a fresh
configuration (the welcome window is accepted with Enter), opens the design window (Alt+D), moves the
mouse onto its Design button and clicks it. Prints, in ms from the click: every window created,
mapped and unmapped on the screen (the calculation window is the one mapped and unmapped), when the
title shows the project as changed (the results taken over), and the program's CPU time from the
click on. Screenshots of the screen before and after go to the output folder.

Needs the Debian packages xvfb, xdotool, x11-utils (xev), openbox (or another window manager given
with --wm) and imagemagick (import) for the screenshots.

    bench/design_latency_x11.py build/bin/kirvos project.ws1 [--runs 3] [--defaults FILE]
        [--button X,Y] [--wm openbox] [--display :27] [--out DIR]

--defaults installs FILE as the user's window layout (defaults.dat), e.g. with every child window
open. --button is where the Design button lies on the screen (1032,571 for the design window as it
opens maximised on 1280 x 800).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('program')
    parser.add_argument('project')
    parser.add_argument('--runs', type=int, default=1)
    parser.add_argument('--defaults')
    parser.add_argument('--button', default='1032,571')
    parser.add_argument('--wm', default='openbox')
    parser.add_argument('--display', default=':27')
    parser.add_argument('--out', default=tempfile.gettempdir())
    args = parser.parse_args()
    for run in range(args.runs):
        print(f'run {run + 1}')
        Run(args)
    return 0


def Cpu(pid):
    fields = open(f'/proc/{pid}/stat').read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def Run(args):
    home = tempfile.mkdtemp(prefix='kirvos-x11-')
    env = dict(os.environ, DISPLAY=args.display, HOME=home, XDG_CONFIG_HOME=home + '/config',
               XDG_STATE_HOME=home + '/state', XDG_CACHE_HOME=home + '/cache')
    env.pop('QT_QPA_PLATFORM', None)
    if args.defaults:
        os.makedirs(home + '/config/kirvos')
        shutil.copy(args.defaults, home + '/config/kirvos/defaults.dat')
    name = os.path.splitext(os.path.basename(args.project))[0]

    def Windows(title):
        out = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', title], env=env,
                             capture_output=True, text=True).stdout
        return out.split()

    def WaitFor(title, timeout):
        start = time.monotonic()
        while time.monotonic() - start < timeout:
            if Windows(title):
                return time.monotonic()
            time.sleep(0.005)
        return None

    def Shot(label):
        subprocess.run(['import', '-window', 'root', os.path.join(args.out, f'design-latency-{label}.png')],
                       env=env, stderr=subprocess.DEVNULL)

    started = []
    server = subprocess.Popen(['Xvfb', args.display, '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(server)
    try:
        time.sleep(1.0)
        started.append(subprocess.Popen([args.wm], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1.0)
        program = subprocess.Popen([args.program, args.project], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        started.append(program)
        if WaitFor('Kirvos', 60) is None:
            print('  no window')
            return
        time.sleep(1.0)
        subprocess.run(['xdotool', 'key', 'Return'], env=env)  # the welcome window
        if WaitFor(name, 60) is None:
            print('  the project did not open')
            return
        time.sleep(4.0)  # the child windows and the live verdict settle
        subprocess.run(['xdotool', 'key', 'alt+d'], env=env)
        if WaitFor('^Design$', 30) is None:
            print('  no design window')
            return
        time.sleep(3.0)
        Shot('before')
        x, y = args.button.split(',')
        subprocess.run(['xdotool', 'mousemove', x, y], env=env)

        events = []
        watcher = subprocess.Popen(['xev', '-root', '-event', 'substructure'], env=env, stdout=subprocess.PIPE,
                                   text=True, bufsize=1)
        started.append(watcher)

        def Read():
            for line in watcher.stdout:
                if line.startswith(('CreateNotify', 'MapNotify', 'UnmapNotify')):
                    events.append((time.monotonic(), line.split(' event')[0]))

        threading.Thread(target=Read, daemon=True).start()
        time.sleep(0.5)
        cpu = Cpu(program.pid)
        click = time.monotonic()
        subprocess.run(['xdotool', 'click', '1'], env=env)
        changed = WaitFor(name + r'\.ws1\*', 120)
        time.sleep(0.5)
        for when, event in sorted(events):
            print(f'  {1000 * (when - click):8.1f} ms  {event}')
        if changed is None:
            print('  the results were not taken over within 120 s')
        else:
            print(f'  {1000 * (changed - click):8.1f} ms  title shows the project changed (results taken over)')
        time.sleep(2.5)
        print(f'  CPU time of the program from the click on, 3 s later: {Cpu(program.pid) - cpu:.2f} s')
        Shot('after')
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())

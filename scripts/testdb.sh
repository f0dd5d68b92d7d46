#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Starts and stops the PostgreSQL 15 and Firebird 3 servers for the tests, on loopback, in a
# folder of their own (no system service, nothing left behind).
#   testdb.sh start DIR   starts both, creates the test databases, writes DIR/env
#   testdb.sh stop DIR    stops both and removes DIR
#   testdb.sh run DIR CMD...  starts both, runs CMD with KX_TEST_POSTGRES and KX_TEST_FIREBIRD
#                         set for the servers that started, stops both, exits with CMD's status
# DIR/env sets KX_TEST_POSTGRES and KX_TEST_FIREBIRD for the servers that started. The ports are
# KX_PG_PORT and KX_FB_PORT when set (refused when taken), otherwise free ones chosen at start.
set -uo pipefail
action=${1:?start or stop}
dir=$(realpath -m "${2:?folder}")
pg_port=
fb_port=
pg_bin=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || true)
fb_root=/usr/lib/x86_64-linux-gnu/firebird/3.0
fb_password=masterkey

as_owner() {
    # PostgreSQL refuses to run as root: run it as the postgres account then.
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# Whether something listens on the loopback port.
port_taken() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# The given port (KX_PG_PORT, KX_FB_PORT) or a free one: a server of another checkout on the
# port would otherwise be taken for ours, and its tests would run against it.
choose_port() {
    local given=$1 port
    if [ -n "$given" ]; then
        if port_taken "$given"; then
            echo "testdb: port $given is taken by another program" >&2
            return 1
        fi
        echo "$given"
        return 0
    fi
    # Below the ephemeral range: a port there may be the local end of some connection, which no
    # listener sees but which makes the server's bind fail.
    local first=10000 last
    last=$(($(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768) - 1))
    [ "$last" -gt "$first" ] || { first=20000; last=65000; }
    for _ in $(seq 1 100); do
        port=$((first + RANDOM % (last - first)))
        port_taken "$port" || { echo "$port"; return 0; }
    done
    echo "testdb: no free port found" >&2
    return 1
}

start_postgres() {
    [ -n "$pg_bin" ] || { echo "testdb: PostgreSQL 15 is not installed" >&2; return 1; }
    pg_port=$(choose_port "${KX_PG_PORT:-}") || return 1
    mkdir -p "$dir/pg"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir/pg"
    as_owner "$pg_bin/initdb" -D "$dir/pg/data" -A trust -U kx -E UTF8 --locale=C.UTF-8 --no-sync >"$dir/pg/initdb.log" 2>&1 \
        || { cat "$dir/pg/initdb.log" >&2; return 1; }
    as_owner "$pg_bin/pg_ctl" -D "$dir/pg/data" -l "$dir/pg/server.log" -w -t 60 \
        -o "-p $pg_port -k $dir/pg -c listen_addresses=127.0.0.1" start >/dev/null \
        || { cat "$dir/pg/server.log" >&2; return 1; }
    psql -q -h 127.0.0.1 -p "$pg_port" -U kx -d postgres -c "create database kxtest" >/dev/null || return 1
    echo "export KX_TEST_POSTGRES='postgres://kx@127.0.0.1:$pg_port/kxtest'" >>"$dir/env"
    echo "testdb: PostgreSQL on 127.0.0.1:$pg_port"
}

fb_env() {
    FIREBIRD="$dir/fb" FIREBIRD_LOCK="$dir/fb/lock" FIREBIRD_TMP="$dir/fb" "$@"
}

start_firebird() {
    [ -x /usr/sbin/firebird ] || { echo "testdb: Firebird 3 server is not installed" >&2; return 1; }
    local fb=$dir/fb attempt
    mkdir -p "$fb/lock"
    for f in plugins intl UDF firebird.msg lib; do ln -sfn "$fb_root/$f" "$fb/$f"; done
    cp /etc/firebird/3.0/plugins.conf "$fb/"
    cp /var/lib/firebird/3.0/system/security3.fdb "$fb/security3.fdb"
    : >"$fb/databases.conf"
    # A server that does not answer is stopped and started again on another port (unless the
    # port is fixed): a port found free may still be taken before the server binds it.
    for attempt in 1 2 3; do
        fb_port=$(choose_port "${KX_FB_PORT:-}") || return 1
        launch_firebird "$fb" && return 0
        echo "testdb: Firebird on port $fb_port did not answer (attempt $attempt)" >&2
        cat "$fb/server.log" >&2
        kill "$(cat "$fb/pid")" 2>/dev/null
        sleep 1
        [ -n "${KX_FB_PORT:-}" ] && return 1
    done
    return 1
}

launch_firebird() {
    local fb=$1
    cat >"$fb/firebird.conf" <<CONF
RemoteServicePort = $fb_port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $fb/security3.fdb
UdfAccess = None
AuthServer = Srp
UserManager = Srp
CONF
    echo "create or alter user SYSDBA password '$fb_password' using plugin Srp; commit;" \
        | fb_env isql-fb -q -user SYSDBA "$fb/security3.fdb" >"$fb/setup.log" 2>&1 \
        || { cat "$fb/setup.log" >&2; return 1; }
    # env and nohup exec the server, so $! is the server's own process id.
    env FIREBIRD="$fb" FIREBIRD_LOCK="$fb/lock" FIREBIRD_TMP="$fb" nohup /usr/sbin/firebird >"$fb/server.log" 2>&1 &
    echo $! >"$fb/pid"
    disown # its end must not be reported after the tests' closing line
    for _ in $(seq 1 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$fb_port") 2>/dev/null && break
        sleep 0.2
    done
    echo "create database '127.0.0.1/$fb_port:$fb/kxtest.fdb' user 'SYSDBA' password '$fb_password' default character set UTF8;" \
        | isql-fb -q >>"$fb/setup.log" 2>&1 || { cat "$fb/setup.log" >&2; return 1; }
    echo "export KX_TEST_FIREBIRD='firebird://SYSDBA:$fb_password@127.0.0.1:$fb_port/$fb/kxtest.fdb'" >>"$dir/env"
    echo "testdb: Firebird on 127.0.0.1:$fb_port"
}

stop_all() {
    if [ -f "$dir/pg/data/postmaster.pid" ]; then
        as_owner "$pg_bin/pg_ctl" -D "$dir/pg/data" -m fast -w stop >/dev/null 2>&1
    fi
    if [ -f "$dir/fb/pid" ]; then
        local pid
        pid=$(cat "$dir/fb/pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    fi
    rm -rf "$dir"
}

# Starts both on a clean folder; fails when either did not start (the other keeps running).
start_all() {
    local status=0
    stop_all
    mkdir -p "$dir"
    : >"$dir/env"
    start_postgres || { echo "testdb: PostgreSQL did not start; its tests and figures will say so" >&2; status=1; }
    start_firebird || { echo "testdb: Firebird did not start; its tests and figures will say so" >&2; status=1; }
    return $status
}

case $action in
start)
    start_all
    exit $?
    ;;
stop)
    stop_all
    ;;
run)
    shift 2
    trap 'stop_all >/dev/null 2>&1' EXIT
    start_all
    # shellcheck disable=SC1091
    source "$dir/env"
    export KX_TEST_POSTGRES="${KX_TEST_POSTGRES:-}" KX_TEST_FIREBIRD="${KX_TEST_FIREBIRD:-}"
    "$@"
    exit $?
    ;;
*)
    echo "usage: testdb.sh start|stop DIR | run DIR CMD..." >&2
    exit 2
    ;;
esac
